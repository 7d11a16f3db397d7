#pragma once
// Registers the popup stack's components and data assets under their
// template names. Safe to call more than once.
namespace TARN::UI {

void RegisterPopupStackTypes();

}  // namespace TARN::UI
