#pragma once
// The in-match strategy panel: pick one of the user's VurAvur on a wheel
// (its ring lights on the pitch) and set its skill mix with one slider, with
// both skills' icons and shares. The weight goes straight into the pawn's
// VurAvur record, which its next decisions read; nothing is sent.
#include <memory>
#include <vector>

#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/Slider.h"
#include "localization/components/TARNDynamicText.h"
#include "ui/data/SpriteMap.h"
#include "ui/vidadur/PlayerPreviewCapturer.h"

namespace TARN::Screens {

class TeamBlendStrategyControl : public Engine::Behaviour {
public:
    // The wheel closes; the icons, shares, slider (without its change event)
    // and portrait follow the chosen VurAvur.
    void UpdateCharacterInfo(std::shared_ptr<CharacterData> selection);
    // `value` % for the first skill, the rest for the second.
    void OnChangeBlendingValue(float value);
    const std::shared_ptr<CharacterData>& SelectedCharacter() const { return _selectedCharacter; }

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("sliderControl", &TeamBlendStrategyControl::sliderControl)
            .Field("characterPreview", &TeamBlendStrategyControl::characterPreview)
            .Field("skillsIconMap", &TeamBlendStrategyControl::skillsIconMap)
            .Field("characterSelectionButton", &TeamBlendStrategyControl::characterSelectionButton)
            .Field("characterButtons", &TeamBlendStrategyControl::characterButtons)
            .Field("characterSelectionWheel", &TeamBlendStrategyControl::characterSelectionWheel)
            .Field("leftSkillImage", &TeamBlendStrategyControl::leftSkillImage)
            .Field("rightSkillImage", &TeamBlendStrategyControl::rightSkillImage)
            .Field("leftSkillPercentage", &TeamBlendStrategyControl::leftSkillPercentage)
            .Field("rightSkillPercentage", &TeamBlendStrategyControl::rightSkillPercentage)
            .Field("playerPreviewCapturer", &TeamBlendStrategyControl::playerPreviewCapturer);
    }

    // Designer-set.
    Engine::Ref<Engine::UI::Slider> sliderControl;  // 0 to 100
    Engine::Ref<Engine::UI::RawImage> characterPreview;
    Engine::Ref<UI::SpriteMap> skillsIconMap;
    Engine::Ref<Engine::UI::Button> characterSelectionButton;
    std::vector<Engine::Ref<Engine::UI::Button>> characterButtons;  // one per pawn, line-up order; raw images
    Engine::Ref<Engine::GameObject> characterSelectionWheel;
    Engine::Ref<Engine::UI::Image> leftSkillImage, rightSkillImage;
    Engine::Ref<UI::Components::TARNDynamicText> leftSkillPercentage, rightSkillPercentage;
    Engine::Ref<Util::PlayerPreviewCapturer> playerPreviewCapturer;

private:
    Engine::Routine SetUpOnceTheMatchIsReady();
    void ShowPortrait(Engine::UI::RawImage* image, const std::shared_ptr<CharacterData>& character) const;
    void ShowShares(float firstSkillPercent);

    std::shared_ptr<CharacterData> _selectedCharacter;
    std::vector<std::pair<Engine::Ref<Engine::UI::Button>, Engine::UI::ListenerId>> _clicks;
    Engine::UI::ListenerId _sliderListener = 0;
};

}  // namespace TARN::Screens
