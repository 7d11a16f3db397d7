#pragma once
// Where the league screens put an VurAvur into one of their panels. The
// panel a template places is found here, so the screens do not depend on
// which panel kind the template uses: for now LeagueVidAdurPanel, a flat
// card with the VurAvur's name and tier colour.
#include <memory>

#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/Image.h"
#include "localization/components/TARNDynamicText.h"

namespace TARN::Screens::League {

class LeagueVidAdurPanel final : public Engine::Behaviour {
public:
    void Set(const std::shared_ptr<CharacterData>& config);
    const std::shared_ptr<CharacterData>& Shown() const { return _shown; }

    static void DescribeFields(auto& t) {
        t.Field("nameText", &LeagueVidAdurPanel::nameText)
            .Field("detailText", &LeagueVidAdurPanel::detailText)
            .Field("tierImage", &LeagueVidAdurPanel::tierImage);
    }

    Engine::Ref<UI::Components::TARNDynamicText> nameText, detailText;
    Engine::Ref<Engine::UI::Image> tierImage;

private:
    std::shared_ptr<CharacterData> _shown;
};

// Shows the VurAvur in the panel component (nothing for none or an unknown kind).
void ShowVidAdur(Engine::Component* panel, const std::shared_ptr<CharacterData>& config);
// The VurAvur the panel shows, null when none.
std::shared_ptr<CharacterData> ShownVidAdur(const Engine::Component* panel);

// An VurAvur's nickname, "prefix suffix #number", or its id when it has none.
std::string VidAdurName(const CharacterData& config);

}  // namespace TARN::Screens::League
