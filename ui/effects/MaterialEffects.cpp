/*
 * Feeds time-driven values and a render texture into material properties. Each component takes its
 * material from a renderer or image on its own object, and its Update writes no property while
 * that material is missing. The scan line runs a sweep coroutine beside its per-frame background
 * drift.
 */
#include "ui/effects/MaterialEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace TARN::UI {

void UIEffect_ScanLine::Start() {
    if (auto* renderer = GetGameObject()->GetComponent<Engine::MeshRenderer>())
        _scanMat = renderer->GetSharedMaterial();
    StartCoroutine(Sweep());
}

Engine::Routine UIEffect_ScanLine::Sweep() {
    auto set = [this](float progress) {
        if (!_scanMat) return;
        _scanMat->SetFloat("_TimeOffset", 0.5f);
        _scanMat->SetFloat("_AnimationProgress", progress);
    };
    set(0.0f);
    co_await Engine::WaitForSeconds{3.0};
    while (true) {
        set(0.0f);
        Engine::Tweens::Value(this, 0.0f, 1.0f, duration, [set](float p) { set(p); });
        // The tween is not awaited, so this wait counts from the sweep's start: with duration 1
        // and a wait of 5, the line rests for 4 seconds.
        co_await Engine::WaitForSeconds{Engine::Random::Range(minMaxTime.x, minMaxTime.y)};
    }
}

void UIEffect_ScanLine::Update() {
    bgOffset += offsetSpeed * static_cast<float>(Engine::Time::deltaTime());
    if (!_scanMat) return;
    _scanMat->SetFloat("_bgcoordX", bgOffset.x);
    _scanMat->SetFloat("_bgcoordY", bgOffset.y);
}

void EyeFishWave::Start() {
    if (auto* image = GetGameObject()->GetComponent<Engine::UI::Image>()) _mat = image->GetMaterialOverride();
}

void EyeFishWave::Update() {
    if (!_mat) return;
    const float wave = std::abs(_maxAmplitude * std::sin(static_cast<float>(Engine::Time::time()) * _speed));
    // A sine of -0.5 with amplitude 1 gives wave 0.5 and an amount of 0.05; the cap holds the
    // amount at 0.1 for larger amplitudes.
    _mat->SetFloat("_FishEyeUvAmount", 0.1f * std::min(wave, 1.0f));
}

void MaskedUI::SetTexture(std::shared_ptr<Engine::RenderTexture> texture) {
    _rawImage = GetGameObject()->GetComponent<Engine::UI::RawImage>();
    if (auto* raw = _rawImage.Get()) _mat = raw->GetMaterialOverride();
    _rt = std::move(texture);
}

void MaskedUI::Update() {
    if (!_rt || !_mat || _wasSet) return;
    _mat->SetTexture("_RuntimeTexture", _rt);
}

}  // namespace TARN::UI
