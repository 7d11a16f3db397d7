/*
 * Shows the match's score and remaining time by polling. Start blanks the texts and launches a
 * routine that joins the game tick once a match is initialized; from then on Tick copies the
 * values over until OnDestroy leaves the tick again.
 */
#include "screens/match/hud/PanelScoreAndTime.h"

#include <cmath>
#include <string>

#include "core/callbacks/GameTick.h"
#include "match/game/TARNGame.h"

namespace TARN::Screens {

namespace {

void SetText(const Engine::Ref<UI::Components::TARNDynamicText>& text, const std::string& value) {
    if (UI::Components::TARNDynamicText* t = text.Get()) t->SetDynamicText(value);
}

}  // namespace

void PanelScoreAndTime::Start() {
    SetText(_textTimer, "");
    SetText(_textScoreA, "");
    SetText(_textScoreB, "");
    StartCoroutine(RegisterOnceInitialized());
}

Engine::Routine PanelScoreAndTime::RegisterOnceInitialized() {
    co_await Engine::WaitUntil{[] { return Game::TARNGame::initialized(); }};
    GameTick::AddTickable(this);
    _ticking = true;
}

void PanelScoreAndTime::OnDestroy() {
    // The flag is set only after registration, so a panel destroyed while still waiting removes
    // nothing.
    if (_ticking) GameTick::RemoveTickable(this);
    _ticking = false;
}

void PanelScoreAndTime::Tick() {
    const Game::TARNGame* game = Game::TARNGame::Instance();
    if (!game) return;
    // Without a state the scores keep their last text, while the clock below still updates.
    if (const auto state = game->State()) {
        SetText(_textScoreA, std::to_string(state->scoreTeamA));
        SetText(_textScoreB, std::to_string(state->scoreTeamB));
    }
    // Whole seconds, halves to the even neighbour.
    const long seconds = std::lrint(std::max(0.0f, game->timeRemaining));
    // The time is floored at 0 first, so -0.7 shows 0; 12.5 shows 12 and 13.5 shows 14.
    SetText(_textTimer, std::to_string(seconds));
}

}  // namespace TARN::Screens
