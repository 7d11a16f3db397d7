#pragma once
// Decorations that drive designer shaders through material properties: a
// scan-line sweep with a drifting background, a fish-eye wobble, and a raw
// image that feeds a render texture to its material. The effects only set
// the properties; the shaders are designer content.
#include <memory>

#include <glm/vec2.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace TARN::UI {

class UIEffect_ScanLine : public Engine::Behaviour {
public:
    float duration = 1.0f;
    glm::vec2 offsetSpeed{0.0f};
    glm::vec2 minMaxTime{5.0f, 15.0f};  // seconds between sweep starts

    Engine::Material* Material() const { return _scanMat.get(); }
    void Start() override;
    void Update() override;

    static void DescribeFields(auto& t) {
        t.Field("duration", &UIEffect_ScanLine::duration)
            .Field("offsetSpeed", &UIEffect_ScanLine::offsetSpeed)
            .Field("minMaxTime", &UIEffect_ScanLine::minMaxTime);
    }

private:
    Engine::Routine Sweep();
    std::shared_ptr<Engine::Material> _scanMat;  // the mesh renderer's
    glm::vec2 bgOffset{0.0f};
};

class EyeFishWave : public Engine::Behaviour {
public:
    float _maxAmplitude = 1.0f;
    float _speed = 1.0f;

    void Start() override;
    void Update() override;

    static void DescribeFields(auto& t) {
        t.Field("_maxAmplitude", &EyeFishWave::_maxAmplitude).Field("_speed", &EyeFishWave::_speed);
    }

private:
    std::shared_ptr<Engine::Material> _mat;  // the image's own material (never the shared default)
};

class MaskedUI : public Engine::Behaviour {
public:
    void SetTexture(std::shared_ptr<Engine::RenderTexture> texture);
    void Update() override;

private:
    Engine::Ref<Engine::UI::RawImage> _rawImage;
    std::shared_ptr<Engine::Material> _mat;
    std::shared_ptr<Engine::RenderTexture> _rt;
    bool _wasSet = false;  // never set: the texture is handed over every frame
};

}  // namespace TARN::UI
