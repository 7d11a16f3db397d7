/*
 * Picks the machine-learning actions out of the designer list and puts them in the order of the
 * policy outputs.
 */
#include "match/players/formactions/FormActionsList.h"

#include <algorithm>

#include "match/players/formactions/FormAction_InputControlled.h"

namespace TARN::Player::Actions {

std::vector<FormAction_InputControlled*> FormActionsList::ControlledActionsInPolicyOrder() const {
    std::vector<FormAction_InputControlled*> out;
    for (const auto& entry : actions) {
        // A null entry casts to null, so missing assets and actions of other kinds drop out at the
        // same test.
        auto* controlled = dynamic_cast<FormAction_InputControlled*>(entry.Get());
        if (controlled && controlled->enabledInMachineLearning) out.push_back(controlled);
    }
    // Renaming, adding or disabling an action shifts the position of those sorted after it.
    SortByAssetName(out);
    return out;
}

void FormActionsList::SortByAssetName(std::vector<FormAction_InputControlled*>& list) {
    // std::string's operator< compares by char value: an ordinal order that
    // no locale changes ("MoveToDefensiveArea" < "MoveToOpenSpaceNearby").
    std::stable_sort(list.begin(), list.end(),
                     [](const FormAction_InputControlled* a, const FormAction_InputControlled* b) {
                         // Entries must not be null here; equal names keep their list order.
                         return a->GetName() < b->GetName();
                     });
}

}  // namespace TARN::Player::Actions
