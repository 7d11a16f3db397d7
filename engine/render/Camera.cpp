/*
 * Keeps a list of the enabled cameras and does the maths between world, viewport and screen. Pixel
 * size gives the aspect, the aspect feeds the projection, and projection times view serves both
 * the point conversions and, inverted, the rays. Viewport coordinates run from 0 to 1 with y
 * upwards.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/kernel/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"

namespace Engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> enabled;
    return enabled;
}
constexpr int kFallbackWidth = 1280;
constexpr int kFallbackHeight = 720;
}  // namespace

// With several tagged cameras the one enabled earliest wins.
Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Sorts a copy, so the list itself keeps its enabling order; the stable sort lets cameras of equal
// depth keep that order too.
std::vector<Camera*> Camera::ActiveCameras() {
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::OnEnable() {
    auto& e = Enabled();
    // The check keeps a camera from being listed, and so returned, twice.
    if (std::find(e.begin(), e.end(), this) == e.end()) e.push_back(this);
}

void Camera::OnDisable() {
    auto& e = Enabled();
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

int Camera::GetPixelWidth() const {
    if (targetTexture) return targetTexture->GetWidth();
    if (Window* w = Window::Current()) return w->GetWidth();
    return kFallbackWidth;
}

int Camera::GetPixelHeight() const {
    if (targetTexture) return targetTexture->GetHeight();
    if (Window* w = Window::Current()) return w->GetHeight();
    return kFallbackHeight;
}

float Camera::GetAspect() const {
    // A height of 0 would otherwise divide by zero.
    const int h = std::max(1, GetPixelHeight());
    return static_cast<float>(GetPixelWidth()) / static_cast<float>(h);
}

glm::mat4 Camera::GetViewMatrix() const {
    // Our frame looks along +z with +x right; GL's eye space looks along -z,
    // so the view flips z after undoing the camera's placement.
    const glm::mat4 worldToLocal = glm::inverse(GetTransform()->GetLocalToWorldMatrix());
    // A point 5 ahead of the camera has local z 5 and eye z -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * worldToLocal;
}

glm::mat4 Camera::GetProjectionMatrix() const {
    const float aspect = GetAspect();
    // Perspective breaks down with a near plane at 0 or a far plane equal to it, hence both lower
    // limits.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) {
        // Half the visible height: size 5 at aspect 2 shows 20 by 10 units.
        const float h = orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    }
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), aspect, nearPlane,
                            farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 eye = GetViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = GetProjectionMatrix() * eye;
    // In perspective, w is the depth ahead, so a point level with the camera has no projection and
    // gets the viewport centre.
    if (std::abs(clip.w) < 1e-8f) return {0.5f, 0.5f, -eye.z};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // The z returned is the depth along the view, negative behind the camera.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -eye.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * GetPixelWidth(), v.y * GetPixelHeight(), v.z};
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    // Unprojects the same viewport point on the near and far planes and joins them; viewport.z
    // plays no part. The ray starts on the near plane, not at the camera, which suits orthographic
    // views as well.
    const glm::mat4 inverse = glm::inverse(GetProjectionMatrix() * GetViewMatrix());
    const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    Ray ray;
    ray.origin = glm::vec3(nearPoint);
    ray.direction = glm::normalize(glm::vec3(farPoint - nearPoint));
    return ray;
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(
        {screen.x / std::max(1, GetPixelWidth()), screen.y / std::max(1, GetPixelHeight()), screen.z});
}

}  // namespace Engine
