#pragma once
// Registers the game's screens (the hub, the league road, the match's
// own screens and its intro) under their template names. Safe to call more than once.
namespace TARN::Screens {

void RegisterScreenTypes();

}  // namespace TARN::Screens
