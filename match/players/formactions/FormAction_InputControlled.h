#pragma once
// Base of the 28 policy-chosen actions: the selection scores them from the
// policy outputs (in the ordinal order of their asset names), and they carry
// the training rewards and the in-match notification.
#include <string>

#include "match/players/formactions/FormAction.h"

namespace TARN::Player::Actions {

class FormAction_InputControlled : public FormAction {
public:
    static constexpr const char* NotificationEventAlert =
        "To avoid issues related to missing events, ensure that the NotificationEvent exists in the "
        "NotificationEvents class and is named consistently with the current form.";

    std::string _incentiveName;  // the action's entry among the training rewards, e.g. "shootRicochet"
    bool enabledInMachineLearning = true;  // listed in the policy index map
    bool notifyActionInGame = false;       // announces itself in the in-match action feed

    // The last underscore-separated piece of the asset name
    // ("FormAction_Shoot" -> "Shoot"; the whole name without underscores).
    std::string Name() const;
    // "USED " + Name split at its camel-case boundaries, upper-cased
    // ("FormAction_RicochetShot" -> "USED RICOCHET SHOT").
    std::string NotificationMessage() const;

    // Dispatches "on" + Name with the message and the pawn's player when
    // notifyActionInGame is on. Each kind calls it once, at its own moment.
    void Notify();

    // Training rewards for `form`'s first brain; nothing outside Training.
    void ApplyTriggerIncentive(PlayerForm& form);
    void ApplyDiscardPenalty(PlayerForm& form);
    void ApplySuccessIncentive(PlayerForm& form, bool success);

    static void DescribeFields(auto& t) {
        FormAction::DescribeFields(t);
        t.Field("_incentiveName", &FormAction_InputControlled::_incentiveName)
            .Field("enabledInMachineLearning", &FormAction_InputControlled::enabledInMachineLearning)
            .Field("notifyActionInGame", &FormAction_InputControlled::notifyActionInGame);
    }

private:
    void ApplyIncentive(PlayerForm& form, ActionIncentiveKind kind, bool success);
};

}  // namespace TARN::Player::Actions
