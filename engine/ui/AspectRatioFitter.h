#pragma once
// Keeps its own rectangle at a width-to-height ratio: one side follows the
// other, or it fits inside (FitInParent) or covers (EnvelopeParent) the
// parent's rectangle, centred on it. Screens use the envelope mode for their
// background pictures. It lays out in the canvas pass every frame it is
// enabled, so a parent that changes size is followed on the next frame.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };

}  // namespace Engine::UI

namespace Engine {
template <>
struct EnumNames<UI::AspectMode> {
    static const std::vector<std::pair<UI::AspectMode, std::string_view>>& Get() {
        static const std::vector<std::pair<UI::AspectMode, std::string_view>> names = {
            {UI::AspectMode::None, "None"},
            {UI::AspectMode::WidthControlsHeight, "WidthControlsHeight"},
            {UI::AspectMode::HeightControlsWidth, "HeightControlsWidth"},
            {UI::AspectMode::FitInParent, "FitInParent"},
            {UI::AspectMode::EnvelopeParent, "EnvelopeParent"}};
        return names;
    }
};
}  // namespace Engine

namespace Engine::UI {

class AspectRatioFitter final : public UIBehaviour {
public:
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1.0f;  // width / height; kept above 0

    static void DescribeFields(auto& t) {
        t.Field("aspectMode", &AspectRatioFitter::aspectMode).Field("aspectRatio", &AspectRatioFitter::aspectRatio);
    }

    void PerformLayout() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::UI
