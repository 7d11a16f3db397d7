#pragma once
// Connects each pawn's FormPerception: made and bound when the pawn
// initialises, ticked in its physics step, and read for the pawn's spread and
// catch timer, by the teams to rank their pawns, and by the pass actions to
// mark their receiver.
namespace TARN::Player {

// Fills the perception slots of PlayerForm::seams, TeamController::seams and
// FormAction::seams, keeping whatever pawn initialisation was already there.
// Call once at start-up.
void InstallPerceptionSeams();

}  // namespace TARN::Player
