/*
 * Fills the line-up places and turns their button clicks into events that carry the place's index.
 * Initialize stores the index and shows the character; the listeners, added in Start or Awake,
 * pass that index on. A substitute place switches between two canvas groups, one for adding and
 * one for the player.
 */
#include "screens/league/LeagueLineUpSlots.h"

#include "engine/kernel/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "screens/league/VidAdurPanels.h"

namespace TARN::Screens {

namespace {

// Hides through alpha and the input flags and leaves the object active. The three change together;
// with alpha alone, an invisible group could still take taps.
void SetGroup(Engine::UI::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

}  // namespace

void LeagueLineUp_PlayerSlot::Start() {
    Engine::Ref<LeagueLineUp_PlayerSlot> self(this);
    if (Engine::UI::Button* b = button.Get())
        _listener = b->onClick.AddListener([self] {
            // The index is read at click time, so a place initialised again with another index
            // reports the new one.
            if (auto* me = self.Get()) me->OnClicked.Invoke(me->lineupIndex);
        });
}

void LeagueLineUp_PlayerSlot::OnDestroy() {
    if (Engine::UI::Button* b = button.Get()) b->onClick.RemoveListener(_listener);
}

void LeagueLineUp_StartingPlayerSlot::Initialize(int index, const std::shared_ptr<CharacterData>& config) {
    LeagueLineUp_PlayerSlot::Initialize(index, config);
    GetGameObject()->SetActive(true);
    if (Engine::Component* display = vidAdurDisplay.Get()) {
        if (auto* rect = display->GetGameObject()->GetComponent<Engine::UI::RectTransform>())
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        League::ShowVidAdur(display, config);
    }
}

void LeagueLineUp_SubPlayerSlot::Awake() {
    Engine::Ref<LeagueLineUp_SubPlayerSlot> self(this);
    if (Engine::UI::Button* b = removeButton.Get())
        _removeListener = b->onClick.AddListener([self] {
            if (auto* me = self.Get()) me->OnRemoveSubButtonClicked();
        });
}

void LeagueLineUp_SubPlayerSlot::OnDestroy() {
    // This override replaces the base one, so the main button's listener is removed only through
    // this call.
    LeagueLineUp_PlayerSlot::OnDestroy();
    if (Engine::UI::Button* b = removeButton.Get()) b->onClick.RemoveListener(_removeListener);
}

void LeagueLineUp_SubPlayerSlot::Initialize(int index, const std::shared_ptr<CharacterData>& config) {
    LeagueLineUp_PlayerSlot::Initialize(index, config);
    if (config) {
        Engine::Component* portrait = playerPortrait.Get();
        League::ShowVidAdur(portrait, config);
        // The button's target graphic follows the visible group: the portrait's image here, the
        // add image in SetEmpty.
        if (Engine::UI::Button* b = button.Get(); b && portrait)
            b->targetGraphic = portrait->GetGameObject()->GetComponent<Engine::UI::Image>();
        SetGroup(addSubGroup.Get(), false);
        SetGroup(playerGroup.Get(), true);
    } else {
        SetEmpty();
    }
    GetGameObject()->SetActive(true);
}

void LeagueLineUp_SubPlayerSlot::SetEmpty() {
    if (Engine::UI::Button* b = button.Get()) b->targetGraphic = addSubButton.Get();
    SetGroup(addSubGroup.Get(), true);
    SetGroup(playerGroup.Get(), false);
}

bool LeagueLineUp_SubPlayerSlot::IsEmpty() const {
    // Emptiness has no field of its own: it is read back from the flag SetGroup last wrote on the
    // add group. A place without that group reports false, even after SetEmpty.
    const Engine::UI::CanvasGroup* group = addSubGroup.Get();
    return group && group->GetBlocksRaycasts();
}

}  // namespace TARN::Screens
