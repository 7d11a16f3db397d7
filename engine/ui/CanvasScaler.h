#pragma once
// Sets the scale factor of the root canvas on its object, so a layout made
// for one resolution keeps its proportions on every window. With
// ScaleWithScreenSize the factor is
//     2 ^ lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), match)
// (match 0: width only, 1: height only); Expand and Shrink take the smaller
// or larger of the two ratios. It is recomputed every canvas pass, so a
// window resize rescales on the next frame.
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/kernel/FieldTable.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

}  // namespace Engine::UI

namespace Engine {
template <>
struct EnumNames<UI::ScaleMode> {
    static const std::vector<std::pair<UI::ScaleMode, std::string_view>>& Get() {
        static const std::vector<std::pair<UI::ScaleMode, std::string_view>> names = {
            {UI::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
            {UI::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
        return names;
    }
};
template <>
struct EnumNames<UI::ScreenMatchMode> {
    static const std::vector<std::pair<UI::ScreenMatchMode, std::string_view>>& Get() {
        static const std::vector<std::pair<UI::ScreenMatchMode, std::string_view>> names = {
            {UI::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
            {UI::ScreenMatchMode::Expand, "Expand"},
            {UI::ScreenMatchMode::Shrink, "Shrink"}};
        return names;
    }
};
}  // namespace Engine

namespace Engine::UI {

class CanvasScaler final : public UIBehaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    glm::vec2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 width .. 1 height
    float scaleFactor = 1.0f;         // ConstantPixelSize
    float referencePixelsPerUnit = 100.0f;

    static void DescribeFields(auto& t) {
        t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .Field("referenceResolution", &CanvasScaler::referenceResolution)
            .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
            .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
            .Field("scaleFactor", &CanvasScaler::scaleFactor)
            .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    }

    // The factor for a screen of this pixel size.
    float ComputeScaleFactor(glm::vec2 screenSize) const;
    // Applies it to the canvas on this object (root canvases only).
    void Handle();

    void OnDisable() override;
};

}  // namespace Engine::UI
