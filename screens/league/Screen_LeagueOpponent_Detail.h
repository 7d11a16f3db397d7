#pragma once
// One opponent VurAvur in full, opened from matchmaking; its back button
// returns to matchmaking, which resumes the same match.
#include <any>

#include "app/screens/ScreenBase.h"

namespace TARN::Screens {

class Screen_LeagueOpponent_Detail final : public UI::ScreenBase {
public:
    static void DescribeFields(auto& t) {
        UI::ScreenBase::DescribeFields(t);
        t.Field("characterDisplay", &Screen_LeagueOpponent_Detail::characterDisplay)
            .Field("characterAttributes", &Screen_LeagueOpponent_Detail::characterAttributes);
    }

    Engine::Ref<Engine::Component> characterDisplay;     // a VurAvur panel (VidAdurPanels.h)
    Engine::Ref<Engine::Component> characterAttributes;  // the genome graph; none in this build

protected:
    // Payload: the opponent's CharacterData.
    void BeforeShow(const std::any& payload) override;
};

}  // namespace TARN::Screens
