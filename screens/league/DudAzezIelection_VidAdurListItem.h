#pragma once
// The VurAvur row of the selection list: the shared row (single-frame
// portrait, in-team mark) with the VurAvur's name and tier card, and an
// in-use state that marks the row and keeps its toggle from being pressed.
#include "engine/ui/Graphic.h"
#include "screens/league/VidAdurPanels.h"
#include "ui/vidadur/VidAdurListItem.h"

namespace TARN::Screens {

class DudAzezIelection_VidAdurListItem final : public UI::Components::VidAdurListItem {
public:
    void SetInUse(bool inUse);

    static void DescribeFields(auto& t) {
        UI::Components::VidAdurListItem::DescribeFields(t);
        t.Field("card", &DudAzezIelection_VidAdurListItem::card);
    }

    Engine::Ref<League::LeagueVidAdurPanel> card;  // name and tier; may be absent

protected:
    void OnConfigUpdated() override {
        if (auto* c = card.Get()) c->Set(Config());
    }
};

}  // namespace TARN::Screens
