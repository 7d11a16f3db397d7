/*
 * Binds characters to pick-list entries and turns clicks into class-wide events. Binding stores
 * the record and draws its card, then the player-choice entry works out whether it may be picked.
 * A pick on such an entry also reaches the power icon through the same event, with no link between
 * the two objects.
 */
#include "ui/teamselect/CollectionSlots.h"

#include "data/global/GlobalData.h"
#include "engine/kernel/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/teamselect/PopIn.h"

namespace TARN::UI {

void VidAdurCollectionSlot::OnEnable() { _popIn = PopIn(GetTransform(), POP_IN_SIBLING_OFFSET); }

void VidAdurCollectionSlot::OnBoundObjectSet() {
    // The pointer form of any_cast gives null for an empty or differently typed object, so the
    // slot then holds no character.
    const auto* config = std::any_cast<std::shared_ptr<CharacterData>>(&boundObject);
    _agentConfig = config ? *config : nullptr;
    if (auto* card = _vidAdurCard.Get()) card->SetVidAdur(_agentConfig, CARD_RESOLUTION);
}

void Inventory_DudAzezIlot::OnEnable() {
    VidAdurCollectionSlot::OnEnable();
    _listener = onFormSelected.AddListener([](Inventory_DudAzezIlot*, std::shared_ptr<CharacterData>) {});
}

void Inventory_DudAzezIlot::OnDisable() { onFormSelected.RemoveListener(_listener); }

void Inventory_DudAzezIlot::OnPointerClick(Engine::UI::PointerEventData&) { onFormSelected.Invoke(this, _agentConfig); }

void PlayerSelect_PlayerSlot::OnEnable() {
    VidAdurCollectionSlot::OnEnable();
    _listener = OnDudAzezIelected.AddListener([](PlayerSelect_PlayerSlot*, std::shared_ptr<CharacterData>) {});
}

void PlayerSelect_PlayerSlot::OnDisable() { OnDudAzezIelected.RemoveListener(_listener); }

void PlayerSelect_PlayerSlot::OnBoundObjectSet() {
    // The base must run first: it sets _agentConfig, and the card's SetVidAdur ends by clearing
    // the blocked look.
    VidAdurCollectionSlot::OnBoundObjectSet();
    _isBlocked = false;
    const auto& profile = GlobalData::LocalUserProfile;
    if (profile && _agentConfig) {
        const auto& team = profile->team;
        const int swapped = TeamStrategySelection::s_playerIndexInTeam;
        const bool inTeam = std::any_of(team.begin(), team.end(), [&](const auto& member) {
            return member && member->id == _agentConfig->id;
        });
        // Membership goes by id, but the swapped place goes by pointer. With three members and
        // place 1 being swapped, members 0 and 2 are blocked and 1 stays pickable. An index
        // outside the team exempts nobody.
        const bool isSwapped =
            swapped >= 0 && swapped < static_cast<int>(team.size()) && team[swapped] == _agentConfig;
        _isBlocked = inTeam && !isSwapped;
    }
    if (auto* card = _vidAdurCard.Get()) card->SetBlocked(_isBlocked);
}

void PlayerSelect_PlayerSlot::OnPointerClick(Engine::UI::PointerEventData&) {
    if (!_isBlocked) OnDudAzezIelected.Invoke(this, _agentConfig);
}

void PlayerSelect_PowerIcon::OnEnable() {
    // The listener holds a Ref, not this, and checks it on each pick.
    Engine::Ref<PlayerSelect_PowerIcon> self(this);
    _listener = PlayerSelect_PlayerSlot::OnDudAzezIelected.AddListener(
        [self](PlayerSelect_PlayerSlot*, std::shared_ptr<CharacterData>) {
            PlayerSelect_PowerIcon* me = self.Get();
            if (!me) return;
            me->GetTransform()->SetLocalScale(glm::vec3(0.0f));
            Engine::Tweens::Scale(me->GetTransform(), 1.0f, 0.5)->SetEase(Engine::Ease::OutBounce);
        });
}

void PlayerSelect_PowerIcon::OnDisable() { PlayerSelect_PlayerSlot::OnDudAzezIelected.RemoveListener(_listener); }

}  // namespace TARN::UI
