/*
 * Builds the line-up places from the local profile's team and routes the clicks on them. Each show
 * copies a seed object per team entry, hooks up its listeners and then sets the buttons and the
 * record by the payload. Clicks come back with a line-up index, which is the position in the
 * profile's team, and the handlers look the VurAvur up again by that index. Removing a substitute
 * writes straight into the shared profile, so positions must not shift while places are shown.
 */
#include "screens/league/Screen_LeagueLineUp.h"

#include "app/popups/PopUpsController.h"
#include "app/screens/ScreensController.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "screens/league/DudAzezIelection.h"
#include "screens/league/LeagueScreenUtil.h"
#include "screens/league/Screen_DudAzezIelection.h"

namespace TARN::Screens {

using namespace League;

namespace {

// The copy goes under the seed's own parent, so the layout that holds the seed also arranges the
// copies. A missing seed gives null, and the caller then leaves that place out.
template <typename Slot>
Slot* CopySeed(const Engine::Ref<Slot>& seed, int index) {
    const Slot* original = seed.Get();
    if (!original) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(original->GetGameObject(), original->GetTransform()->GetParent());
    copy->SetName("PlayerSlot " + std::to_string(index + 1));
    return copy->GetComponent<Slot>();
}

}  // namespace

void Screen_LeagueLineUp::BeforeShow(const std::any& payload) {
    const auto& profile = GlobalData::LocalUserProfile;
    if (!profile) {
        Engine::Log::Error("Can't edit lineup because the local user profile is null!");
        return;
    }
    if (auto* t = wonMatchesText.Get()) t->SetDynamicText(std::to_string(profile->wins));
    if (auto* t = lostMatchesText.Get()) t->SetDynamicText(std::to_string(profile->losses));
    if (auto* t = drawnMatchesText.Get()) t->SetDynamicText(std::to_string(profile->draws));

    Engine::Ref<Screen_LeagueLineUp> self(this);
    // Only the references from the last show are dropped here; the vector is filled again below.
    _slots.clear();
    for (int i = 0; i < static_cast<int>(profile->team.size()); ++i) {
        // Indices 0 to 3 are starters and the rest substitutes: a team of six gives four starting
        // places and two substitute places, the last named "PlayerSlot 6".
        const bool isSubstitute = i >= 4;
        LeagueLineUp_PlayerSlot* slot = isSubstitute ? static_cast<LeagueLineUp_PlayerSlot*>(CopySeed(subPlayerSlotSeedObject, i))
                                                     : CopySeed(startingPlayerSlotSeedObject, i);
        if (!slot) continue;
        // The entry may be null, since OnRemoveSubstitute empties a place without shortening the
        // team.
        slot->Initialize(i, profile->team[i]);
        // The listener holds a Ref instead of a bare this, so a click that outlives the screen
        // finds null and does nothing.
        slot->OnClicked.AddListener([self, isSubstitute](int index) {
            if (auto* me = self.Get()) me->OnSlotClicked(index, isSubstitute);
        });
        if (auto* sub = dynamic_cast<LeagueLineUp_SubPlayerSlot*>(slot))
            sub->RemovePlayerButtonClicked.AddListener([self](int index) {
                if (auto* me = self.Get()) me->OnRemoveSubstitute(index);
            });
        _slots.emplace_back(slot);
    }
    // Off and on again, so the layout groups take the new places at once.
    for (const auto* seed : {static_cast<const Engine::Component*>(startingPlayerSlotSeedObject.Get()),
                             static_cast<const Engine::Component*>(subPlayerSlotSeedObject.Get())})
        if (seed)
            if (Engine::Transform* parent = seed->GetTransform()->GetParent()) {
                parent->GetGameObject()->SetActive(false);
                parent->GetGameObject()->SetActive(true);
            }
    PlayClip(&Audio::SoundManager::windowOpenClip);

    // The pointer form of any_cast gives null instead of throwing when the payload is empty or of
    // another type, and null is then taken as the main menu's way.
    const auto* context = std::any_cast<Context>(&payload);
    const auto& match = GlobalData::CurrentTournamentData();
    if (auto* done = doneButton.Get()) done->SetActive(context && *context == Context::MatchEdit);
    if (auto* stats = statsContainerCanvasGroup.Get()) {
        // A friend challenge hides the record even in MatchEdit. The flag is the one
        // Screen_LeagueMatched sets on the match when the answer arrives.
        const bool shown = context && *context == Context::MatchEdit && !(match && match->friendChallenge);
        stats->SetAlpha(shown ? 1.0f : 0.0f);
        // With a context the hidden record is only made transparent; without one its object is
        // switched off altogether.
        if (!context) stats->GetGameObject()->SetActive(false);
    }
    PlayClip(&Audio::SoundManager::teamPlayersClip);
    if (Engine::UI::Button* next = nextBtn.Get())
        _nextListener = next->onClick.AddListener([self] {
            if (auto* me = self.Get()) ShowScreenNamed("Screen_LeagueArenas", std::any(me->arenaConfig));
        });
    UI::ScreenBase::BeforeShow(payload);
}

void Screen_LeagueLineUp::AfterHide() {
    UI::ScreenBase::AfterHide();
    // BeforeShow adds a listener on each show, so without this a second visit would open the
    // arenas twice on one click.
    if (Engine::UI::Button* next = nextBtn.Get()) next->onClick.RemoveListener(_nextListener);
}

void Screen_LeagueLineUp::OnSlotClicked(int lineupIndex, bool isSubstitute) {
    const auto& profile = GlobalData::LocalUserProfile;
    // The range tests must come before the team is indexed. A missing profile or an index outside
    // the team counts as empty.
    const bool empty = !profile || lineupIndex < 0 || lineupIndex >= static_cast<int>(profile->team.size()) ||
                       !profile->team[lineupIndex];
    // With a null at index 4, a click there opens the selection; a null at index 2 still opens the
    // popup, because that place is a starter's.
    if (isSubstitute && empty)
        ShowSelectionScreen(lineupIndex);
    else
        ShowPopupScreen(lineupIndex);
}

void Screen_LeagueLineUp::OnRemoveSubstitute(int lineupIndex) {
    const auto& profile = GlobalData::LocalUserProfile;
    // The entry is nulled and not erased, so later places keep their index: after index 4 is
    // removed, the slot made for index 5 still points at its own VurAvur.
    if (!profile || lineupIndex < 0 || lineupIndex >= static_cast<int>(profile->team.size())) return;
    // The place stays, empty, until the line-up is next sent; nothing is sent now.
    profile->team[lineupIndex] = nullptr;
    for (const auto& slot : _slots)
        if (auto* sub = dynamic_cast<LeagueLineUp_SubPlayerSlot*>(slot.Get()); sub && sub->lineupIndex == lineupIndex)
            sub->SetEmpty();
}

void Screen_LeagueLineUp::ShowSelectionScreen(int lineupIndex) {
    if (UI::ScreensController* screens = UI::ScreensController::instance())
        screens->Show<Screen_DudAzezIelection>(std::any(DudAzezIelection{lineupIndex, ""}));
}

void Screen_LeagueLineUp::ShowPopupScreen(int lineupIndex) {
    const auto& profile = GlobalData::LocalUserProfile;
    DudAzezIelection selection{lineupIndex, ""};
    if (profile && lineupIndex >= 0 && lineupIndex < static_cast<int>(profile->team.size()) && profile->team[lineupIndex])
        selection.vidadurId = profile->team[lineupIndex]->id;
    UI::PopUpsController* popups = UI::PopUpsController::Get();
    // The popup is found by its registered name, so this code needs no header for it and only logs
    // when the type is not registered.
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find("Popup_Vidadur");
    if (!popups || !type) {
        Engine::Log::Info("Popup_Vidadur is not part of this build yet");
        return;
    }
    popups->Show(type->type, std::any(selection), {});
}

}  // namespace TARN::Screens
