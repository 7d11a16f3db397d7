#pragma once
// The VurAvur entries of the pick lists (inventory grid, team-strategy
// player choice) and the power icon that answers a pick. A pick is announced
// on a class-wide event of the entry's class, with the entry and its
// VurAvur, so the screen and sibling widgets need no reference to every
// entry. Entries listen while enabled.
#include <memory>

#include "data/backend/api/models/CharacterData.h"
#include "engine/tween/Tween.h"
#include "engine/ui/interaction/EventHandlers.h"
#include "engine/ui/interaction/UIEvent.h"
#include "ui/lists/UICollection.h"
#include "ui/teamselect/VidAdurCard.h"

namespace TARN::UI {

// Which line-up place the team-strategy player choice is swapping; that
// screen sets it before its list shows.
struct TeamStrategySelection {
    static inline int s_playerIndexInTeam = 0;
};

// What both slot kinds share: the pop-in, the bound VurAvur and its card.
class VidAdurCollectionSlot : public UICollectionEntryObject, public Engine::UI::IPointerClickHandler {
public:
    static constexpr int CARD_RESOLUTION = 256;
    static constexpr int POP_IN_SIBLING_OFFSET = 8;

    const std::shared_ptr<CharacterData>& AgentConfig() const { return _agentConfig; }
    // The running pop-in (null before the first enable).
    const Engine::TweenHandle& PopInTween() const { return _popIn; }

    void OnEnable() override;

    static void DescribeFields(auto& t) { t.Field("_vidAdurCard", &VidAdurCollectionSlot::_vidAdurCard); }

    Engine::Ref<VidAdurCard> _vidAdurCard;

protected:
    void OnBoundObjectSet() override;

    std::shared_ptr<CharacterData> _agentConfig;  // null when the bound object is no CharacterData
    Engine::TweenHandle _popIn;
};

class Inventory_DudAzezIlot final : public VidAdurCollectionSlot {
public:
    static inline Engine::UI::UIEvent<Inventory_DudAzezIlot*, std::shared_ptr<CharacterData>> onFormSelected;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

private:
    Engine::UI::ListenerId _listener = 0;
};

class PlayerSelect_PlayerSlot final : public VidAdurCollectionSlot {
public:
    static inline Engine::UI::UIEvent<PlayerSelect_PlayerSlot*, std::shared_ptr<CharacterData>> OnDudAzezIelected;

    bool IsBlocked() const { return _isBlocked; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

    static void DescribeFields(auto& t) {
        VidAdurCollectionSlot::DescribeFields(t);
        t.Field("_isBlocked", &PlayerSelect_PlayerSlot::_isBlocked);
    }

protected:
    // Every line-up member but the one being swapped is blocked.
    void OnBoundObjectSet() override;

private:
    bool _isBlocked = false;
    Engine::UI::ListenerId _listener = 0;
};

// Bounces in on every player pick.
class PlayerSelect_PowerIcon final : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::UI::ListenerId _listener = 0;
};

}  // namespace TARN::UI
