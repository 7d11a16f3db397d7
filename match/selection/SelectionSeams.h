#pragma once
// Connects the action selection: the match sets up its AIUtilityManager, a
// fresh pawn gets one scored action per policy-chosen action, and a pawn's
// controller asks the manager for its best action.
namespace TARN::CommonAI {

// Fills the selection slots of TARNGame::seams, PlayerForm::seams and
// FormAction::seams. Call once at start-up.
void InstallSelectionSeams();

}  // namespace TARN::CommonAI
