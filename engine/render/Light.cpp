/*
 * Keeps one program-wide list of enabled lights, which OnEnable appends to and OnDisable removes
 * from, and the ambient colour beside it.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<Light*>& Enabled() {
    static std::vector<Light*> enabled;
    return enabled;
}
Color g_ambient{0.25f, 0.25f, 0.25f, 1.0f};
}  // namespace

Color Light::GetAmbientColor() {
    return g_ambient;
}
void Light::SetAmbientColor(Color c) {
    g_ambient = c;
}

const std::vector<Light*>& Light::ActiveLights() {
    return Enabled();
}

void Light::OnEnable() {
    auto& e = Enabled();
    // A second enable keeps the light's place instead of listing it twice.
    if (std::find(e.begin(), e.end(), this) == e.end()) e.push_back(this);
}

void Light::OnDisable() {
    auto& e = Enabled();
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

}  // namespace Engine
