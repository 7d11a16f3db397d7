#pragma once
// Where the league screens put an VurAvur into one of their panels. The
// panel a template places is found here, so the screens do not depend on
// which panel kind the template uses: LeagueVidAdurPanel, a card with the
// VurAvur's portrait, name, skills and tier colour, or a VidAdurSpot that
// holds one of the shared VurAvur panels (a portrait or the whole display).
#include <memory>

#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/Image.h"
#include "localization/components/TARNDynamicText.h"

namespace TARN::Screens::League {

// A place for one of the shared VurAvur panel templates ("UI/VidAdur/...").
// Templates do not nest, so the spot makes its panel when it wakes and
// fits it into its own rectangle. Screens fill their panels before they
// are shown, so a VurAvur given before that is shown on the first frame.
class VidAdurSpot final : public Engine::Behaviour {
public:
    std::string templatePath = "UI/VidAdur/VidAdurPortrait";

    void Show(const std::shared_ptr<CharacterData>& config);
    Engine::Component* Panel() const { return _panel.Get(); }
    const std::shared_ptr<CharacterData>& Shown() const { return _shown; }

    void Awake() override;
    void Start() override;

    static void DescribeFields(auto& t) { t.Field("templatePath", &VidAdurSpot::templatePath); }

private:
    void Apply(const std::shared_ptr<CharacterData>& config);

    Engine::Ref<Engine::Component> _panel;     // the display or the portrait view
    std::shared_ptr<CharacterData> _pending;   // given before the first frame
    std::shared_ptr<CharacterData> _shown;
    bool _started = false;
};

class LeagueVidAdurPanel final : public Engine::Behaviour {
public:
    void Set(const std::shared_ptr<CharacterData>& config);
    const std::shared_ptr<CharacterData>& Shown() const { return _shown; }

    static void DescribeFields(auto& t) {
        t.Field("nameText", &LeagueVidAdurPanel::nameText)
            .Field("detailText", &LeagueVidAdurPanel::detailText)
            .Field("tierImage", &LeagueVidAdurPanel::tierImage)
            .Field("portrait", &LeagueVidAdurPanel::portrait);
    }

    Engine::Ref<UI::Components::TARNDynamicText> nameText, detailText;
    Engine::Ref<Engine::UI::Image> tierImage;
    Engine::Ref<VidAdurSpot> portrait;  // may be absent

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
