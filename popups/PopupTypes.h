#pragma once
// Registers the game's popups, and the popup stack, button and screen types
// their templates name, under their template names. Safe to call more than once.
namespace TARN::Popups {

void RegisterPopupTypes();

}  // namespace TARN::Popups
