/*
 * Slides the fill between two anchored positions measured by Initialize, which must run first,
 * while the fill stands at its full position; until then both ends are zero. An animation is a
 * routine that works out progress from elapsed time, and starting one stops the one before, so a
 * single routine moves the fill.
 */
#include "ui/widgets/LoadingProgressBar.h"

#include <algorithm>

#include "core/singletons/CoroutinesRunner.h"
#include "engine/kernel/Time.h"

namespace TARN::UI {

void LoadingProgressBar::Initialize() {
    Engine::UI::Image* fill = _fillLoading.Get();
    if (!fill) return;
    Engine::UI::RectTransform* rect = fill->GetRectTransform();
    _fillEnd = rect->GetAnchoredPosition();
    _fillStart = _fillEnd - glm::vec2(rect->GetRect().width, 0.0f);
}

void LoadingProgressBar::SetProgress(float progress) {
    Engine::UI::Image* fill = _fillLoading.Get();
    if (!fill) return;
    // With the end at x = 0 and a width of 400, progress 0.25 puts the fill at x = -300.
    fill->GetRectTransform()->SetAnchoredPosition(_fillStart +
                                                  (_fillEnd - _fillStart) * std::clamp(progress, 0.0f, 1.0f));
}

void LoadingProgressBar::AnimateLoading(float duration) {
    StartAnimation(0.0f, duration, nullptr);
}

void LoadingProgressBar::FinishAnimation(std::function<void()> onFinishCallback) {
    // The duration passed on is that of a whole sweep from 0 to 1, so a start at 0.6 is full after
    // about 0.2 s.
    StartAnimation(_progress, 0.5f, std::move(onFinishCallback));
}

void LoadingProgressBar::Finish() {
    SetProgress(1.0f);
    StopAnimation();
}

void LoadingProgressBar::StartAnimation(float from, float duration, std::function<void()> onDone) {
    StopAnimation();
    _animation = TARN::Scripts::Misc::CoroutinesRunner::RunCoroutine(
        Animate(Engine::Ref<LoadingProgressBar>(this), from, duration, std::move(onDone)));
}

Engine::Routine LoadingProgressBar::Animate(Engine::Ref<LoadingProgressBar> bar, float from, float duration,
                                            std::function<void()> onDone) {
    bar->SetProgress(from);
    const double start = Engine::Time::time();
    while (true) {
        co_await Engine::WaitForNextFrame{};
        // Looked up again after each wait, as the bar can be destroyed in between; the callback is
        // then not called.
        LoadingProgressBar* self = bar.Get();
        if (!self) co_return;  // the bar is gone; nothing left to move
        // A zero duration finishes on the first frame.
        self->_progress =
            duration > 0.0f ? from + static_cast<float>(Engine::Time::time() - start) / duration : 1.0f;
        self->SetProgress(self->_progress);
        if (self->_progress >= 1.0f) {
            self->SetProgress(1.0f);
            if (onDone) onDone();
            co_return;
        }
    }
}

}  // namespace TARN::UI
