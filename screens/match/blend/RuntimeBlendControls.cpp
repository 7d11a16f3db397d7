/*
 * Turns a row of sliders into skill blends for the running match. Start hooks up each slider with
 * its position in the row, a change looks up the pawn at the same position in the user's active
 * list, and OnDestroy takes the listeners off again.
 */
#include "screens/match/blend/RuntimeBlendControls.h"

#include <algorithm>

#include "data/backend/api/models/CharacterData.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"

namespace TARN::Screens {

void RuntimeBlendControls::Start() {
    Engine::Ref<RuntimeBlendControls> self(this);
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        Engine::UI::Slider* slider = sliders[i].Get();
        const int index = static_cast<int>(i);
        // An empty slot still gets a 0, so that _listeners[i] belongs to sliders[i] when OnDestroy
        // pairs them by index.
        _listeners.push_back(slider ? slider->onValueChanged.AddListener([self, index](float value) {
            if (RuntimeBlendControls* me = self.Get()) me->OnValueChanged(index, value);
        })
                                    : 0);
    }
}

void RuntimeBlendControls::OnDestroy() {
    // The second bound covers a panel destroyed before Start, when _listeners is still empty.
    for (std::size_t i = 0; i < sliders.size() && i < _listeners.size(); ++i)
        if (Engine::UI::Slider* slider = sliders[i].Get()) slider->onValueChanged.RemoveListener(_listeners[i]);
    _listeners.clear();
}

void RuntimeBlendControls::OnValueChanged(int slider, float value) {
    Game::TARNGame* game = Game::TARNGame::Instance();
    Teams::TeamController* team = game ? game->teamA() : nullptr;
    if (!team || slider < 0 || slider >= static_cast<int>(team->activeDudAzezi.size())) return;
    Player::PlayerForm* pawn = team->activeDudAzezi[static_cast<std::size_t>(slider)];
    if (!pawn || !pawn->vidAdurConfig || !pawn->vidAdurConfig->skills) return;
    // A slider at 35 stores 0.35; one at 120 is held at 1.0.
    pawn->vidAdurConfig->skills->blend = std::clamp(value / 100.0f, 0.0f, 1.0f);
}

}  // namespace TARN::Screens
