#pragma once
// A view of the scene: a perspective (or orthographic) projection from its
// object's transform, looking along the transform's forward (+z) with +x to
// the right of the picture. It draws the renderers whose object layer is in
// its culling mask into the window, or into its target texture. Cameras draw
// in order of depth, lowest first.
//
// Screen points are in pixels from the bottom left of the target; viewport
// points run from 0 to 1 the same way. z is the distance along the view.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Color.h"
#include "engine/kernel/FieldTable.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
    static const std::vector<std::pair<CameraClearFlags, std::string_view>>& Get() {
        static const std::vector<std::pair<CameraClearFlags, std::string_view>> names = {
            {CameraClearFlags::SolidColor, "SolidColor"},
            {CameraClearFlags::Depth, "Depth"},
            {CameraClearFlags::Nothing, "Nothing"}};
        return names;
    }
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera final : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: draw layer n
    float depth = 0.0f;
    // Null: the window.
    std::shared_ptr<RenderTexture> targetTexture;

    static void DescribeFields(auto& t) {
        t.Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("orthographic", &Camera::orthographic)
            .Field("orthographicSize", &Camera::orthographicSize)
            .Field("clearFlags", &Camera::clearFlags)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("cullingMask", &Camera::cullingMask)
            .Field("depth", &Camera::depth);
    }

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, sorted by depth (stable).
    static std::vector<Camera*> ActiveCameras();

    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    // Pixel size of what it draws into: the target texture, else the open
    // window, else 1280 x 720 (headless callers still get usable maths).
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    float GetAspect() const;

    glm::mat4 GetViewMatrix() const;  // world to GL eye space
    glm::mat4 GetProjectionMatrix() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
