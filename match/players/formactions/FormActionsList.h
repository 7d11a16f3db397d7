#pragma once
// The archetypes one pawn may run: policy-chosen and state-controlled ones,
// as designer data ("Match/FormActions/FormActionsList" names every shipped
// action by resource path).
#include <vector>

#include "engine/base/Object.h"
#include "engine/kernel/DataAsset.h"
#include "engine/kernel/FieldTable.h"
#include "match/players/formactions/FormAction.h"

namespace TARN::Player::Actions {

class FormAction_InputControlled;

class FormActionsList : public Engine::DataAsset {
public:
    std::vector<Engine::Ref<FormAction>> actions;  // entries may be null (a missing asset)

    // The policy-chosen archetypes listed for machine learning, in policy
    // output order: their asset names sorted ordinally (byte by byte), which
    // is the same on every machine and in every locale.
    std::vector<FormAction_InputControlled*> ControlledActionsInPolicyOrder() const;
    static void SortByAssetName(std::vector<FormAction_InputControlled*>& actions);

    static void DescribeFields(auto& t) { t.Field("actions", &FormActionsList::actions); }
};

}  // namespace TARN::Player::Actions
