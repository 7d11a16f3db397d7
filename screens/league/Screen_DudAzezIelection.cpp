/*
 * Fills one line-up place from the characters of the local user profile. BeforeShow takes the
 * place from the payload and builds the list; a row chosen there updates the selection, the large
 * panel and the add button. Adding writes the chosen character into the profile's team, passes the
 * line-up on and goes back. The selection decides what is shown, the profile's team whether it may
 * be added.
 */
#include "screens/league/Screen_DudAzezIelection.h"

#include <algorithm>

#include "app/screens/ScreensController.h"
#include "data/global/GlobalData.h"
#include "engine/kernel/GameObject.h"
#include "screens/league/LeagueScreenUtil.h"
#include "screens/league/VidAdurPanels.h"

namespace TARN::Screens {

using namespace League;

namespace {

// Works through alpha and input flags and leaves the object active. A group that is invisible but
// still blocks raycasts would swallow clicks meant for what lies behind it.
void SetGroup(Engine::UI::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

void ShowButton(UI::UIButton* button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}

}  // namespace

// Compares by id, so another object for the same character still counts. Empty places in the team
// are skipped, and without a profile or an id the answer is no.
bool Screen_DudAzezIelection::InLineUp(const std::string& vidAdurId) {
    const auto& profile = GlobalData::LocalUserProfile;
    return profile && !vidAdurId.empty() &&
           std::any_of(profile->team.begin(), profile->team.end(),
                       [&](const auto& member) { return member && member->id == vidAdurId; });
}

void Screen_DudAzezIelection::Awake() {
    UI::ScreenBase::Awake();
    Engine::Ref<Screen_DudAzezIelection> self(this);
    if (UI::UIButton* add = addToMatchDaySquadButton.Get())
        _addListener = add->onClick.AddListener([self](UI::UIButton*) {
            if (auto* me = self.Get()) me->OnAddToMatchdaySquadButtonClicked();
        });
    if (UI::UIButton* more = getMoreButton.Get())
        _getMoreListener = more->onClick.AddListener([self](UI::UIButton*) {
            if (auto* me = self.Get()) me->OnGetMoreDudAzeziButtonClicked();
        });
}

void Screen_DudAzezIelection::BeforeShow(const std::any& payload) {
    UI::ScreenBase::BeforeShow(payload);
    if (const auto* s = std::any_cast<DudAzezIelection>(&payload)) selection = *s;
    UpdateDudAzeziList();
}

void Screen_DudAzezIelection::Start() {
    LeagueVidAdurList* list = dudAzeziList.Get();
    if (!list) return;
    Engine::Ref<Screen_DudAzezIelection> self(this);
    _chosenListener = list->onSelectionChanged.AddListener([self](LeagueVidAdurListItem* item) {
        if (auto* me = self.Get()) me->OnRowChosen(item);
    });
    _changedListener = list->onSelectionChanged.AddListener([self](LeagueVidAdurListItem* item) {
        if (auto* me = self.Get()) me->OnSelectedVidAdurChanged(item);
    });
}

void Screen_DudAzezIelection::OnDestroy() {
    if (LeagueVidAdurList* list = dudAzeziList.Get()) list->onSelectionChanged.RemoveListener(_changedListener);
    if (UI::UIButton* add = addToMatchDaySquadButton.Get()) add->onClick.RemoveListener(_addListener);
    if (UI::UIButton* more = getMoreButton.Get()) more->onClick.RemoveListener(_getMoreListener);
}

void Screen_DudAzezIelection::OnRowChosen(LeagueVidAdurListItem* item) {
    if (!item || !item->Config()) return;
    selection.vidadurId = item->Config()->id;
    ShowVidAdur(selectedVidAdurDisplay.Get(), item->Config());
    PlayClip(&Audio::SoundManager::lowPriorityClip);
}

// A null item, or one without a config, hides the add button, whereas OnRowChosen ignores it and
// keeps the last selection and panel.
void Screen_DudAzezIelection::OnSelectedVidAdurChanged(LeagueVidAdurListItem* item) {
    ShowButton(addToMatchDaySquadButton.Get(), item && item->Config() && !InLineUp(item->Config()->id));
}

void Screen_DudAzezIelection::UpdateDudAzeziList() {
    LeagueVidAdurList* list = dudAzeziList.Get();
    const auto& profile = GlobalData::LocalUserProfile;
    if (!list || !profile) return;
    list->Clear();
    // Stays true when no character is free, which includes a profile without characters: the store
    // offer then shows as well.
    bool everyOneInLineUp = true;
    // With no choice yet and characters A, B, C of which A plays, all three get a row and B
    // becomes the selection. A selection that came with the payload is kept, even when that
    // character already plays.
    for (const auto& character : profile->characters) {
        if (!character) continue;
        LeagueVidAdurListItem* row = list->Add(character);
        const bool inTeam = InLineUp(character->id);
        if (row) row->SetInTeam(inTeam);
        if (inTeam) continue;
        everyOneInLineUp = false;
        // An empty place starts on the first VurAvur that does not play yet.
        if (!selection.HasSelection()) selection.vidadurId = character->id;
    }
    ShowVidAdur(selectedVidAdurDisplay.Get(), selection.GetSelectedVidAdur());
    ShowButton(addToMatchDaySquadButton.Get(), selection.HasSelection() && !InLineUp(selection.vidadurId));
    list->Select(selection.vidadurId);
    if (everyOneInLineUp) {
        list->SelectNone();
        SetGroup(getMoreDudAzeziGroup.Get(), true);
        SetGroup(selectedVidAdurGroup.Get(), false);
    } else {
        SetGroup(getMoreDudAzeziGroup.Get(), false);
        SetGroup(selectedVidAdurGroup.Get(), true);
    }
    if (auto* more = getMoreDudAzeziButton.Get()) more->GetTransform()->SetAsLastSibling();
}

bool Screen_DudAzezIelection::IsAddButtonShown() const {
    const UI::UIButton* add = addToMatchDaySquadButton.Get();
    return add && add->GetGameObject()->ActiveSelf();
}

// SetGroup sets the alpha to 0 or 1, so half separates the two; the active flag would tell
// nothing, as SetGroup does not touch it.
bool Screen_DudAzezIelection::IsGetMoreShown() const {
    const Engine::UI::CanvasGroup* group = getMoreDudAzeziGroup.Get();
    return group && group->GetAlpha() > 0.5f;
}

void Screen_DudAzezIelection::OnAddToMatchdaySquadButtonClicked() {
    const auto& profile = GlobalData::LocalUserProfile;
    // Tests the line-up again rather than rely on the button being hidden, so one character cannot
    // take two places.
    const auto chosen = selection.GetSelectedVidAdur();
    if (!profile || !chosen || InLineUp(chosen->id)) return;
    // The place has to exist in the team: with five entries 0 to 4 pass, while -1 and 5 end here
    // with nothing changed.
    if (selection.lineupIndex < 0 || selection.lineupIndex >= static_cast<int>(profile->team.size())) return;
    // The update below takes no argument, so the new member has to be in the profile's team before
    // it runs.
    profile->team[selection.lineupIndex] = chosen;
    GlobalData::UpdateTeamFromLocalLineup();
    if (UI::ScreensController* screens = UI::ScreensController::instance()) screens->GoBack();
}

void Screen_DudAzezIelection::OnGetMoreDudAzeziButtonClicked() { ShowScreenNamed("Screen_MainStore"); }

void Screen_DudAzezIelection::GoToDetailedStats() { ShowScreenNamed("Screen_DudAzezItats", std::any(selection.vidadurId)); }

}  // namespace TARN::Screens
