#pragma once
// The blend dial of the blend editor: a needle turned by horizontal drags
// between two angles (blend 0 and blend 1) and the two skills' shares as
// percentages, the larger share drawn larger. A drag changes the VurAvur's
// blend in place at once; the screen that owns the record sends it.
#include <memory>

#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/EventHandlers.h"
#include "match/config/MinMaxFloat.h"

namespace TARN::UI {

class UIBrainBlendingSlider final : public Engine::Behaviour, public Engine::UI::IDragHandler {
public:
    // Shows the VurAvur's blend on the texts and the needle.
    void Initialize(std::shared_ptr<CharacterData> vidAdurConfig);
    void OnDrag(Engine::UI::PointerEventData& eventData) override;

    // A share as the dial shows it: b x 100 rounded, halves to even, and "%".
    static std::string PercentText(float share);

    static void DescribeFields(auto& t) {
        t.Field("_transformArrow", &UIBrainBlendingSlider::_transformArrow)
            .Field("_minMaxAngles", &UIBrainBlendingSlider::_minMaxAngles)
            .Field("_dragSpeed", &UIBrainBlendingSlider::_dragSpeed)
            .Field("_textBrain1Ratio", &UIBrainBlendingSlider::_textBrain1Ratio)
            .Field("_textBrain2Ratio", &UIBrainBlendingSlider::_textBrain2Ratio);
    }

    Engine::Ref<Engine::Transform> _transformArrow;
    // Needle angles about the view axis (degrees, within 0 to 360) for blend 0 and 1.
    Runtime::Misc::MinMaxFloat _minMaxAngles{0.0f, 180.0f};
    float _dragSpeed = 0.5f;  // degrees per pixel of horizontal drag
    Engine::Ref<Engine::UI::Text> _textBrain1Ratio, _textBrain2Ratio;

private:
    void ShowShares(float blend);
    void SetNeedleAngle(float degrees);
    float NeedleAngle() const;  // 0 to 360

    std::shared_ptr<CharacterData> _vidAdurConfig;
};

}  // namespace TARN::UI
