#pragma once
// Choosing the VurAvur for one line-up place: every owned VurAvur in a
// list, those already in the line-up marked, the chosen one shown large
// with an add button while it is not in the line-up. Adding puts it into
// the place, sends the whole line-up and goes back. When every owned
// VurAvur already plays, the screen offers more from the store instead.
#include <any>

#include "app/buttons/TARNButton.h"
#include "app/screens/ScreenBase.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/league/DudAzezIelection.h"
#include "screens/league/LeagueVidAdurList.h"

namespace TARN::Screens {

class Screen_DudAzezIelection final : public UI::ScreenBase {
public:
    const DudAzezIelection& Selection() const { return selection; }
    bool IsAddButtonShown() const;
    bool IsGetMoreShown() const;

    void UpdateDudAzeziList();
    void OnSelectedVidAdurChanged(League::LeagueVidAdurListItem* item);
    // Bound in the template.
    void OnAddToMatchdaySquadButtonClicked();
    void OnGetMoreDudAzeziButtonClicked();
    void GoToDetailedStats();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        UI::ScreenBase::DescribeFields(t);
        t.Field("selectedVidAdurDisplay", &Screen_DudAzezIelection::selectedVidAdurDisplay)
            .Field("dudAzeziList", &Screen_DudAzezIelection::dudAzeziList)
            .Field("getMoreDudAzeziButton", &Screen_DudAzezIelection::getMoreDudAzeziButton)
            .Field("selectedVidAdurGroup", &Screen_DudAzezIelection::selectedVidAdurGroup)
            .Field("getMoreDudAzeziGroup", &Screen_DudAzezIelection::getMoreDudAzeziGroup)
            .Field("addToMatchDaySquadButton", &Screen_DudAzezIelection::addToMatchDaySquadButton)
            .Field("getMoreButton", &Screen_DudAzezIelection::getMoreButton);
    }

    Engine::Ref<Engine::Component> selectedVidAdurDisplay;  // a VurAvur panel (VidAdurPanels.h)
    Engine::Ref<League::LeagueVidAdurList> dudAzeziList;
    Engine::Ref<Engine::UI::CanvasGroup> getMoreDudAzeziButton, selectedVidAdurGroup, getMoreDudAzeziGroup;
    Engine::Ref<UI::TARNButton> addToMatchDaySquadButton;
    Engine::Ref<UI::TARNButton> getMoreButton;  // the button inside getMoreDudAzeziButton

protected:
    // Payload: the DudAzezIelection of the place to fill.
    void BeforeShow(const std::any& payload) override;

private:
    static bool InLineUp(const std::string& vidAdurId);
    void OnRowChosen(League::LeagueVidAdurListItem* item);

    DudAzezIelection selection;
    Engine::UI::ListenerId _chosenListener = 0, _changedListener = 0, _addListener = 0, _getMoreListener = 0;
};

}  // namespace TARN::Screens
