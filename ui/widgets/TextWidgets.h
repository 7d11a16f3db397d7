#pragma once
// Text helpers of the menus: a group of texts sharing the size that fits the
// longest one, and animated loading dots after a localised text.
#include <string>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/components/TARNText.h"

namespace TARN::UI {

class TextAutoSizeGroup : public Engine::Behaviour {
public:
    float fontSizeMin = 18.0f;
    float fontSizeMax = 40.0f;
    std::vector<Engine::Ref<Engine::UI::Text>> textComponents;
    Engine::Ref<Engine::UI::RectTransform> targetContainer;  // its own rectangle when unset

    // Auto-sizes the text with the most characters (the first on a tie) and
    // gives every text of the group that size, auto-sizing off.
    void UpdateTextSize();

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("fontSizeMin", &TextAutoSizeGroup::fontSizeMin)
            .Field("fontSizeMax", &TextAutoSizeGroup::fontSizeMax)
            .Field("textComponents", &TextAutoSizeGroup::textComponents)
            .Field("targetContainer", &TextAutoSizeGroup::targetContainer);
    }
};

// Cycles "", ".", "..", "...", "... " after the text, one step per `delay`.
class TARNUI_Text_LoadingDots : public Engine::Behaviour {
public:
    float delay = 0.3f;

    const std::string& Dots() const { return dotStr; }
    void OnEnable() override;
    void Update() override;

    static void DescribeFields(auto& t) { t.Field("delay", &TARNUI_Text_LoadingDots::delay); }

private:
    Engine::Ref<Components::TARNText> _uiText;
    float counter = 0.0f;
    std::string dotStr;
};

}  // namespace TARN::UI
