#pragma once
// A light of the forward renderer: directional (shining along its object's
// forward, +z) or point (fading to nothing at its range). The four brightest
// by intensity light each draw; the ambient colour is added everywhere.
#include <utility>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Color.h"
#include "engine/kernel/FieldTable.h"

namespace Engine {

enum class LightType { Directional, Point };

template <>
struct EnumNames<LightType> {
    static const std::vector<std::pair<LightType, std::string_view>>& Get() {
        static const std::vector<std::pair<LightType, std::string_view>> names = {
            {LightType::Directional, "Directional"}, {LightType::Point, "Point"}};
        return names;
    }
};

class Light final : public Behaviour {
public:
    static constexpr int kMaxLights = 4;

    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;  // point lights, world units

    static void DescribeFields(auto& t) {
        t.Field("type", &Light::type)
            .Field("color", &Light::color)
            .Field("intensity", &Light::intensity)
            .Field("range", &Light::range);
    }

    static Color GetAmbientColor();
    static void SetAmbientColor(Color c);

    // Enabled lights on active objects, in the order they were enabled.
    static const std::vector<Light*>& ActiveLights();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
