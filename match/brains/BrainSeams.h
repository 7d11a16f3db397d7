#pragma once
// Connects the pawns' AI to the rest of the match: players get their brains
// when their team spawns them, the pawn's brains get its perception and run
// its action selection after each decision, the match schedules the brains'
// agents, and the pawn, team, ball and actions hand their rewards to the
// first brain; the match launcher switches the framework's automatic
// stepping through here. Also installs the perception and the selection.
namespace TARN::Brains {

// Fills the brain slots of TARNGame, PlayerForm, FormAction and
// TeamController seams (and InstallPerceptionSeams, InstallSelectionSeams),
// keeping the pawn initialisation already there. Call once at start-up,
// after RegisterMatchTypes.
void InstallMatchSeams();

}  // namespace TARN::Brains
