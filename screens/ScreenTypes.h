#pragma once
// Registers the game's screens (the hub, the league road and the match's
// own screens) under their template names. Safe to call more than once.
namespace TARN::Screens {

void RegisterScreenTypes();

}  // namespace TARN::Screens
