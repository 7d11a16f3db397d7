#pragma once
// A row of the VurAvur list: a single-frame portrait and an in-team mark.
#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Routine.h"
#include "engine/ui/Graphic.h"
#include "ui/lists/UIListItem.h"
#include "ui/vidadur/VidAdur3DAvatarView.h"

namespace TARN::UI::Components {

class VidAdurListItem : public UIListItem<CharacterData> {
public:
    Engine::Ref<VidAdur3DAvatarView> avatarView;
    Engine::Ref<Engine::UI::Graphic> inTeamText;

    void SetInUse(bool inUse) { SetIsOn(inUse); }
    void SetInTeam(bool inTeam);
    // The portrait's update for the row's record, for the caller to run
    // (lists spread the renders over frames). Empty without a view.
    Engine::Routine UpdatePortrait();

    static void DescribeFields(auto& t) {
        UIListItem<CharacterData>::DescribeFields(t);
        t.Field("avatarView", &VidAdurListItem::avatarView).Field("inTeamText", &VidAdurListItem::inTeamText);
    }

protected:
    void OnConfigUpdated() override {}
};

}  // namespace TARN::UI::Components
