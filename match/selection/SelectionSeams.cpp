/*
 * Hands the match, the pawns and their controllers callbacks that lead to the AIUtilityManager, so
 * those classes reach the selection through function slots. The callbacks capture nothing and look
 * the manager up when they run, which lets the slots be filled before a match exists.
 */
#include "match/selection/SelectionSeams.h"

#include "match/brains/QELBrain.h"
#include "match/brains/QELPlayer.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"
#include "match/selection/AIUtilityManager.h"

namespace TARN::CommonAI {

void InstallSelectionSeams() {
    TARN::Game::TARNGame::seams.initializeUtilitySelection = [] {
        if (AIUtilityManager* manager = AIUtilityManager::Ensure()) manager->Initialize();
    };
    TARN::Player::PlayerForm::seams.controlledActions = [] {
        AIUtilityManager* manager = AIUtilityManager::isNull() ? nullptr : AIUtilityManager::Instance();
        // Before the manager is initialised its list is empty, so the names come from the default
        // list instead; both paths give policy order.
        if (!manager || !manager->isInitialized()) return AIUtilityManager::DefaultControlledActionNames();
        std::vector<std::string> names;
        for (const auto* action : manager->controlledActionsList()) names.push_back(action->GetName());
        return names;
    };
    auto& actionSeams = TARN::Player::Actions::FormAction::seams;
    actionSeams.selectBestAction = [](TARN::Player::PlayerForm& form) -> TARN::Player::Actions::FormAction* {
        AIUtilityManager* manager = AIUtilityManager::Ensure();
        return manager ? manager->GetBestUtilityAction(form.game(), form) : nullptr;
    };
    // There is no extended action log outside the editor; the rewards it
    // would have taken still start afresh after each selection.
    actionSeams.afterSelection = [](TARN::Player::PlayerForm& form) {
        // Only Brain1's step incentives are cleared; a missing player or brain is passed over.
        const QEL::AI::Player::QELPlayer* player = form.Player.Get();
        if (QEL::AI::Brain::QELBrain* brain = player ? player->Brain1.Get() : nullptr)
            brain->stepIncentives.clear();
    };
}

}  // namespace TARN::CommonAI
