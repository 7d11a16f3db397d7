/*
 * Builds an action's in-match announcement from its asset name and passes its training rewards on
 * to the seam. Name() feeds both the event key and the message that Notify() dispatches, so
 * renaming an asset changes both. The three public reward calls meet in ApplyIncentive(), the one
 * place that checks the game mode.
 */
#include "match/players/formactions/FormAction_InputControlled.h"

#include <algorithm>
#include <cctype>

#include "core/extensions/ExtensionMethods.h"
#include "engine/base/Log.h"
#include "match/events/NotificationEvents.h"
#include "match/game/GameMode.h"
#include "match/players/PlayerForm.h"

namespace TARN::Player::Actions {

std::string FormAction_InputControlled::Name() const {
    const std::string& asset = GetName();
    const std::size_t last = asset.find_last_of('_');
    // For "FormAction_Shoot" the last underscore is at index 10, so substr(11) gives "Shoot". A
    // name ending in an underscore gives an empty string, since substr accepts a start equal to
    // the length.
    return last == std::string::npos ? asset : asset.substr(last + 1);
}

std::string FormAction_InputControlled::NotificationMessage() const {
    std::string words = TARN::Util::ExtensionMethods::DeconstructCamelCase(Name());
    // std::toupper is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(words.begin(), words.end(), words.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "USED " + words;
}

void FormAction_InputControlled::Notify() {
    if (!notifyActionInGame) return;
    PlayerForm* form = parentForm();
    // Without a parent form the event still goes out, with a null player.
    TARN::Game::NotificationEvents::EventDispatcher("on" + Name(), NotificationMessage(),
                                                    form ? form->Player.Get() : nullptr);
}

void FormAction_InputControlled::ApplyTriggerIncentive(PlayerForm& form) {
    ApplyIncentive(form, ActionIncentiveKind::Trigger, false);
}

void FormAction_InputControlled::ApplyDiscardPenalty(PlayerForm& form) {
    ApplyIncentive(form, ActionIncentiveKind::Discarded, false);
}

void FormAction_InputControlled::ApplySuccessIncentive(PlayerForm& form, bool success) {
    ApplyIncentive(form, ActionIncentiveKind::Evaluation, success);
}

void FormAction_InputControlled::ApplyIncentive(PlayerForm& form, ActionIncentiveKind kind, bool success) {
    if (QEL::AI::Game::CurrentGameMode() != QEL::AI::Game::GameMode::Training) return;
    // all_of is true for an empty range, so an empty name counts as blank too.
    const bool blank = std::all_of(_incentiveName.begin(), _incentiveName.end(),
                                   [](unsigned char c) { return std::isspace(c) != 0; });
    // The brain reports the unknown name itself; the reward is still asked
    // for so that the trainer sees the same number of requests.
    if (blank) Engine::Log::Error("Null Incentive Name for " + GetName());
    if (seams.applyIncentive) seams.applyIncentive(form, kind, _incentiveName, success);
}

}  // namespace TARN::Player::Actions
