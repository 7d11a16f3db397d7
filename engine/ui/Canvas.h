#pragma once
// A canvas is the root of a tree of UI elements that is drawn together.
//
// A root canvas (no canvas above it) covers the screen: its RectTransform is
// set each frame to the screen size divided by its scale factor (set by a
// CanvasScaler on the same object, else 1), and its Transform is placed and
// scaled so that the world under it is window pixels. Overlay canvases draw
// over everything once every camera has drawn; camera canvases draw into
// their camera's target (window or render texture) after the 3D cameras, in
// order of camera depth, and give the camera to pointer events. A camera
// canvas without a camera behaves as an overlay one.
//
// A nested canvas is part of its parent's drawing unless it overrides
// sorting: then it is drawn (and hit by pointers) as its own layer at its
// sortingOrder among the canvases of its root's kind.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/Object.h"
#include "engine/kernel/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

}  // namespace Engine::UI

namespace Engine {
template <>
struct EnumNames<UI::RenderMode> {
    static const std::vector<std::pair<UI::RenderMode, std::string_view>>& Get() {
        static const std::vector<std::pair<UI::RenderMode, std::string_view>> names = {
            {UI::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
            {UI::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}};
        return names;
    }
};
}  // namespace Engine

namespace Engine::UI {

class Canvas final : public UIBehaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // Nested canvases only: draw as a layer of its own at sortingOrder.
    bool overrideSorting = false;
    // The camera of a camera canvas.
    Ref<Camera> worldCamera;
    // Kept for templates; camera canvases are drawn flat over the camera's
    // picture, so the distance changes nothing.
    float planeDistance = 100.0f;
    // Sprite pixels per canvas unit at a sprite's own pixelsPerUnit (native sizes).
    float referencePixelsPerUnit = 100.0f;

    static void DescribeFields(auto& t) {
        t.Field("renderMode", &Canvas::renderMode)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .Field("overrideSorting", &Canvas::overrideSorting)
            .Field("worldCamera", &Canvas::worldCamera)
            .Field("planeDistance", &Canvas::planeDistance)
            .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
    }

    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();
    // The drawing layers now: root canvases and nested ones that override
    // sorting, in draw order (bottom first): camera canvases by camera depth
    // and then sortingOrder, then overlay canvases by sortingOrder; equal
    // keys keep roots before what they hold, then enable order.
    static std::vector<Canvas*> SortedLayers();

    bool IsRootCanvas() const;
    Canvas* GetRootCanvas();
    // The canvas whose layer this one draws in: itself when it is a root or
    // overrides sorting, else its parent's.
    Canvas* GetSortingCanvas();
    // Nearest enabled canvas strictly above this one.
    Canvas* GetParentCanvas() const;

    // The mode of the root, with a camera canvas lacking a camera counted
    // as an overlay.
    RenderMode GetEffectiveRenderMode();
    // The camera that draws it and that pointer events use (null: overlay).
    Camera* GetEventCamera();
    // Pixel size of what the root draws into.
    glm::ivec2 GetTargetSize();

    float GetScaleFactor() const { return _scaleFactor; }
    // Root canvases only (the scaler sets it); kept above 0.
    void SetScaleFactor(float scale);

    // Sizes and places a root canvas over its target (the canvas pass calls
    // it every frame; nested canvases ignore it).
    void UpdateRootPlacement();

    void OnEnable() override;
    void OnDisable() override;

private:
    float _scaleFactor = 1.0f;
    std::uint64_t _enableOrder = 0;
};

// Nearest Canvas at or above an object (null when none).
Canvas* FindCanvas(const GameObject* object);

}  // namespace Engine::UI
