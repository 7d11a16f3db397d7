/*
 * Fills the panel's portrait, skill cards and genome graph from one character record, and fades
 * the panel through the canvas group found in Awake; until then a fade does nothing.
 */
#include "ui/vidadur/VidAdurDisplay.h"

#include "engine/kernel/GameObject.h"
#include "engine/tween/UITweens.h"

namespace TARN::UI::Components {

void VidAdurDisplay::Awake() {
    _canvasGroup = GetGameObject()->GetComponent<Engine::UI::CanvasGroup>();
}

void VidAdurDisplay::Set(std::shared_ptr<CharacterData> config) {
    if (!config) return;
    if (auto* view = portrait.Get()) view->UpdateAvatar(config);
    const auto& skills = config->skills;
    // A missing skill still sets up its card, so the card does not keep the skill of the character
    // shown before.
    if (auto* card = skill1Display.Get())
        card->Setup(DudAzezIkillDisplayData(skills && skills->skill1 ? skills->skill1->id : "", config));
    if (auto* card = skill2Display.Get())
        card->Setup(DudAzezIkillDisplayData(skills && skills->skill2 ? skills->skill2->id : "", config));
    if (auto* graph = genomeGraph.Get(); graph && config->genome) graph->Set(*config->genome);
}

void VidAdurDisplay::FadeAlpha(float targetValue, float durationS, float delayS, float forceStartValue) {
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    // Applied at once, before the delay: FadeAlpha(1, 0.3, 0.5, 0) holds the panel at 0 for half a
    // second, then fades it in.
    if (forceStartValue >= 0.0f) group->SetAlpha(forceStartValue);
    Engine::Tweens::Fade(group, targetValue, durationS)->SetDelay(delayS);
}

void VidAdurDisplay::OnDestroy() {
    if (auto* group = _canvasGroup.Get()) Engine::Tweens::Kill(group);
}

}  // namespace TARN::UI::Components
