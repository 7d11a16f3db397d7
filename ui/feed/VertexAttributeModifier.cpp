/*
 * Animates a text by moving its character vertices in a coroutine. Play stops any earlier wave and
 * starts a new one; each step rebuilds the mesh, adds the lifts and uploads the vertices. The text
 * is found in Awake, and the wave ends if it is gone.
 */
#include "ui/feed/VertexAttributeModifier.h"

#include "engine/kernel/GameObject.h"

namespace TARN::Util {

Engine::AnimationCurve VertexAttributeModifier::DefaultCurve() {
    // Two humps of height 2 per unit. Looping is needed because place plus phase goes past 1.
    Engine::AnimationCurve c({{0.0f, 0.0f}, {0.25f, 2.0f}, {0.5f, 0.0f}, {0.75f, 2.0f}, {1.0f, 0.0f}});
    c.preWrapMode = Engine::CurveWrapMode::Loop;
    c.postWrapMode = Engine::CurveWrapMode::Loop;
    return c;
}

void VertexAttributeModifier::Awake() {
    _textComponent = GetGameObject()->GetComponent<Engine::UI::Text>();
}

void VertexAttributeModifier::Play() {
    Stop();
    if (GetGameObject()->ActiveInHierarchy() && IsEnabled()) _wave = StartCoroutine(Wave());
}

void VertexAttributeModifier::Stop() {
    ResetGeometry();
    StopAllCoroutines();
    ResetGeometry();
}

void VertexAttributeModifier::ResetGeometry() {
    if (auto* text = _textComponent.Get()) text->ForceMeshUpdate();
}

Engine::Routine VertexAttributeModifier::Wave() {
    float step = 0.0f;
    // At the default speed of 1, 100 steps of 0.025 s last about 2.5 s; a speed of 2 halves that.
    while (infinite || step < static_cast<float>(maxLoopCount)) {
        // Lifts are added to the current positions, so without this rebuild they would pile up
        // from step to step.
        ResetGeometry();
        Engine::UI::Text* text = _textComponent.Get();
        if (!text) co_return;
        auto& characters = text->GetTextInfo().characters;
        const float n = static_cast<float>(characters.size());
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (!characters[i].visible) continue;
            // With four characters, the second at step 0 samples 1/4, where the default curve
            // gives 2, so it rises by 2 * scale.
            const float lift = curve.Evaluate(static_cast<float>(i) / n + step / PHASE_STEPS) * scale;
            for (auto& vertex : characters[i].vertices) vertex.position.y += lift;
        }
        step += speed;
        text->UpdateVertexData();
        co_await Engine::WaitForSeconds{STEP_SECONDS};
    }
}

}  // namespace TARN::Util
