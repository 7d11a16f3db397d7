/*
 * Keeps the arena's score text in step with the game state and runs the goal celebration. Start
 * finds the text, the events and the state around the object, then subscribes; score updates call
 * Refresh directly, while a goal starts GoalRoutine, which ends its flashing with a Refresh.
 */
#include "match/vfx/WorldScoreboard.h"

#include <string>

#include "match/arena/WorldScale.h"
#include "match/events/GameEvents.h"
#include "match/game/GameStateHolder.h"
#include "match/game/TARNGameState.h"
#include "match/training/GameTrainingManager.h"

namespace TARN::Visuals {

void WorldScoreboard::Start() {
    Engine::GameObject* go = GetGameObject();
    _text = go->GetComponentInChildren<Engine::TextMesh>(true);
    _gameEvents = go->GetComponentInParent<TARN::Game::GameEvents>(true);
    _stateHolder = go->GetComponentInParent<TARN::State::GameStateHolder>(true);
    if (auto* events = _gameEvents.Get()) {
        events->onGoalScored.AddListener(
            this, [this](QEL::AI::Teams::TeamID) { StartCoroutine(GoalRoutine(this)); });
        events->onScoreboardUpdated.AddListener(this, [this] { Refresh(); });
    }
    if (auto* particles = confetti.Get()) _initialScale = particles->GetTransform()->GetLocalScale();
    if (auto* text = _text.Get()) text->SetText("0-0");
}

void WorldScoreboard::Refresh() {
    const TARN::State::GameStateHolder* holder = _stateHolder.Get();
    auto* text = _text.Get();
    // With no state or text to work with, whatever is displayed stays.
    if (!holder || !holder->state || !text) return;
    text->SetText(std::to_string(holder->state->scoreTeamA) + "-" +
                  std::to_string(holder->state->scoreTeamB));
}

// Static and holding a Ref, because the board may be destroyed during a wait; self is therefore
// looked up again after each one.
Engine::Routine WorldScoreboard::GoalRoutine(Engine::Ref<WorldScoreboard> self) {
    if (QEL::AI::Training::GameTrainingManager::IsTraining()) {
        if (WorldScoreboard* board = self.Get()) board->Refresh();
        co_return;
    }
    if (WorldScoreboard* board = self.Get(); board && board->confetti) {
        // Scales from the size stored in Start, not the current one, so repeated goals do not
        // compound the world scale.
        board->confetti->GetTransform()->SetLocalScale(board->_initialScale *
                                                       TARN::Arenas::WorldScale::scale);
        board->confetti->Play();
    }
    // Five rounds of 0.3 s shown and 0.1 s blank take 2 s; the confetti stops 1 s after that.
    for (int i = 0; i < GOAL_FLASHES; ++i) {
        if (WorldScoreboard* board = self.Get(); board && board->_text) board->_text->SetText("GOAL!");
        co_await Engine::WaitForSeconds{GOAL_SHOWN};
        if (WorldScoreboard* board = self.Get(); board && board->_text) board->_text->SetText("");
        co_await Engine::WaitForSeconds{GOAL_BLANK};
    }
    if (WorldScoreboard* board = self.Get()) board->Refresh();
    co_await Engine::WaitForSeconds{CONFETTI_AFTER};
    if (WorldScoreboard* board = self.Get(); board && board->confetti) board->confetti->Stop();
}

}  // namespace TARN::Visuals
