#pragma once
// Registers the button components under their template names. Safe to call
// more than once.
namespace TARN::UI {

void RegisterButtonTypes();

}  // namespace TARN::UI
