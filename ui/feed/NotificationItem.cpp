/*
 * Runs one feed entry from pop-in to its return to the pool. SetNotification fills and activates
 * it and starts the scale-up; Dispose starts the fade and shrink, whose completion leads to
 * Finish, which resets the entry and hands it back. Init has to come first, as it finds the image
 * and canvas group and stores the way back to the pool. The tween handles are kept so that a new
 * animation or destruction can stop those still running.
 */
#include "ui/feed/NotificationItem.h"

#include "engine/kernel/GameObject.h"
#include "engine/tween/UITweens.h"

namespace TARN::UI::ActionLog {

NotificationItem* NotificationItem::Init(std::function<void(NotificationItem*)> onDispose) {
    if (auto* box = content.Get()) _contentImage = box->GetGameObject()->GetComponent<Engine::UI::Image>();
    _group = GetGameObject()->GetComponent<Engine::UI::CanvasGroup>();
    if (!_group) _group = GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    // Wraps the owner's callback so the object is inactive before the owner receives it.
    _onDispose = [this, onDispose = std::move(onDispose)](NotificationItem* item) {
        GetGameObject()->SetActive(false);
        if (onDispose) onDispose(item);
    };
    SetActive(false);
    return this;
}

// Both directions reset the box to zero scale and the group to full alpha, so a reused entry grows
// from nothing and keeps no trace of its last fade.
void NotificationItem::SetActive(bool value) {
    if (auto* box = content.Get()) box->GetTransform()->SetLocalScale(glm::vec3(0.0f));
    GetGameObject()->SetActive(value);
    if (auto* group = _group.Get()) group->SetAlpha(1.0f);
}

void NotificationItem::SetNotification(const std::string& message, const std::shared_ptr<Engine::Texture>& portrait) {
    // Stopped before the text changes, so a wave left from an earlier message does not run on over
    // the new one.
    if (auto* modifier = textModifier.Get()) modifier->Stop();
    if (auto* label = text.Get()) label->SetText(message);
    if (auto* image = texture.Get(); image && portrait) image->SetTexture(portrait);
    AnimationIn({});
}

void NotificationItem::AnimationIn(std::function<void()> complete) {
    SetActive(true);
    Engine::UI::RectTransform* box = content.Get();
    // Without a box there is nothing to scale, so completion is reported at once.
    if (!box) {
        if (complete) complete();
        return;
    }
    if (_sequenceIn) _sequenceIn->Kill();
    auto scale = Engine::Tweens::Scale(box->GetTransform(), 1.0f, settings.time);
    scale->SetDelay(IN_DELAY).SetEase(settings.easeIn);
    if (complete) scale->OnComplete(std::move(complete));
    _sequenceIn = scale;
}

void NotificationItem::AnimationOut(std::function<void()> complete) {
    // With the default time of 0.25 s this is 0.5 s: the fade ends at 0.5 s and the shrink,
    // delayed by 0.125 s, at 0.625 s. Completion hangs on the shrink, the later of the two.
    const double duration = 2.0 * settings.time;
    if (_fadeOut) _fadeOut->Kill();
    if (_sequenceOut) _sequenceOut->Kill();
    if (auto* group = _group.Get()) {
        _fadeOut = Engine::Tweens::Fade(group, 0.0f, duration);
        _fadeOut->SetEase(Engine::Ease::InOutSine);
    }
    Engine::UI::RectTransform* box = content.Get();
    if (!box) {
        if (complete) complete();
        return;
    }
    auto scale = Engine::Tweens::Scale(box->GetTransform(), 0.0f, duration);
    scale->SetDelay(OUT_DELAY).SetEase(settings.easeOut);
    if (complete) scale->OnComplete(std::move(complete));
    _sequenceOut = scale;
}

void NotificationItem::SetVertexAnimation(bool play) {
    if (auto* modifier = textModifier.Get()) play ? modifier->Play() : modifier->Stop();
}

void NotificationItem::SetIsOwner(bool isOwner) {
    // The override is cleared for the user's side because a reused entry may still carry the
    // opponent's sprite.
    if (auto* image = _contentImage.Get()) image->SetOverrideSprite(isOwner ? nullptr : opponentSprite);
}

void NotificationItem::SetIndex(int siblingIndex) {
    // Negative indexes become 0 before the cast, which would otherwise turn them into huge values.
    GetTransform()->SetSiblingIndex(static_cast<std::size_t>(std::max(siblingIndex, 0)));
}

void NotificationItem::OnDisposed(std::function<void()> callback) {
    OnDispose.AddListener([this, callback = std::move(callback)] {
        if (callback) callback();
        OnDispose.RemoveAllListeners();
    });
}

void NotificationItem::Dispose(bool animate) {
    if (_markAsDisposed) return;
    // Set before anything else runs, so a repeated call cannot start a second exit or return the
    // entry to the pool twice.
    _markAsDisposed = true;
    if (animate)
        AnimationOut([this] { Finish(); });
    else
        Finish();
    // Raised without waiting for the exit animation, which lets the feed stop counting this entry
    // while it is still fading.
    OnDispose.Invoke();
}

void NotificationItem::Finish() {
    SetActive(false);
    // Cleared before the entry is handed back, since a mark left set would make Dispose ignore the
    // entry's next stay.
    _markAsDisposed = false;
    if (auto* label = text.Get()) label->SetText("");
    if (_onDispose) _onDispose(this);
    KillTweens();
}

void NotificationItem::KillTweens() {
    for (Engine::TweenHandle* tween : {&_sequenceIn, &_sequenceOut, &_fadeOut}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

void NotificationItem::OnDestroy() {
    KillTweens();
}

}  // namespace TARN::UI::ActionLog
