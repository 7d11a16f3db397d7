#pragma once
// A bar whose fill image slides in from the left, from empty to full (the
// sign-in screen). Its animation runs on the process-wide routine host so it
// outlives the bar's deactivation, and ends when the bar is destroyed.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Routine.h"
#include "engine/ui/Image.h"

namespace TARN::UI {

class LoadingProgressBar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Image> _fillLoading;

    // The fill's current place is the end; the start lies one width left.
    void Initialize();
    // Places the fill for a progress clamped to 0..1 (the animation's own
    // progress stays as it was).
    void SetProgress(float progress);
    // From empty over `duration` seconds.
    void AnimateLoading(float duration);
    // From the last animation's progress to full in 0.5 s, then the callback.
    void FinishAnimation(std::function<void()> onFinishCallback);
    // Full at once, animation stopped.
    void Finish();

    float Progress() const { return _progress; }
    bool IsAnimating() const { return _animation.IsRunning(); }

    void OnDestroy() override { StopAnimation(); }

    static void DescribeFields(auto& t) { t.Field("_fillLoading", &LoadingProgressBar::_fillLoading); }

private:
    void StopAnimation() { _animation.Stop(); }
    void StartAnimation(float from, float duration, std::function<void()> onDone);
    static Engine::Routine Animate(Engine::Ref<LoadingProgressBar> bar, float from, float duration,
                                   std::function<void()> onDone);

    glm::vec2 _fillStart{0.0f}, _fillEnd{0.0f};
    float _progress = 0.0f;
    Engine::RoutineHandle _animation;
};

}  // namespace TARN::UI
