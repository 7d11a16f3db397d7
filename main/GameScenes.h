#pragma once
// The four scenes of a player's run (auth, reveal, main menu; the match
// scene joins with the match loading screen) and the parts of start-up that
// live above the app layer: the battle pass and tools services, the match's
// settings file and the reveal's way back to the menus.
namespace TARN {

void RegisterGameScenes();

}  // namespace TARN
