#pragma once
// Self-running motion of template objects: a slide in x and a scale pop on
// start-up (the slide can wait for the main screen to be shown), an object
// drifting out and back for ever, and enable/disable events for designers.
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/ui/interaction/UIEvent.h"

namespace TARN::UI {

class MoveOnStartup : public Engine::Behaviour {
public:
    bool waitForTransitionEvent = false;
    float delay = 1.0f;
    float initialX = 0.0f;
    float endX = 1.0f;
    float duration = 0.5f;
    Engine::Ease easyType = Engine::Ease::OutQuad;

    // Local x to endX over duration, after delay.
    void DoEffect();

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& t) {
        t.Field("waitForTransitionEvent", &MoveOnStartup::waitForTransitionEvent)
            .Field("delay", &MoveOnStartup::delay)
            .Field("initialX", &MoveOnStartup::initialX)
            .Field("endX", &MoveOnStartup::endX)
            .Field("duration", &MoveOnStartup::duration)
            .Field("easyType", &MoveOnStartup::easyType);
    }

private:
    Engine::UI::ListenerId _listener = 0;
};

class ScaleOnStartup : public Engine::Behaviour {
public:
    float delay = 1.0f;
    float initialScale = 0.0f;
    float endScale = 1.0f;
    float duration = 0.5f;
    Engine::Ease easyType = Engine::Ease::OutBack;

    // Unscaled time: it pops while the game is paused too.
    void OnEnable() override;

    static void DescribeFields(auto& t) {
        t.Field("delay", &ScaleOnStartup::delay)
            .Field("initialScale", &ScaleOnStartup::initialScale)
            .Field("endScale", &ScaleOnStartup::endScale)
            .Field("duration", &ScaleOnStartup::duration)
            .Field("easyType", &ScaleOnStartup::easyType);
    }
};

class InAndOutObject : public Engine::Behaviour {
public:
    glm::vec2 outDelay{0.0f};  // range of seconds
    float outTime = 1.0f;
    glm::vec2 inDelay{0.0f};
    float inTime = 1.0f;
    glm::vec3 displacement{0.0f};

    void Start() override;

    static void DescribeFields(auto& t) {
        t.Field("outDelay", &InAndOutObject::outDelay)
            .Field("outTime", &InAndOutObject::outTime)
            .Field("inDelay", &InAndOutObject::inDelay)
            .Field("inTime", &InAndOutObject::inTime)
            .Field("displacement", &InAndOutObject::displacement);
    }

private:
    Engine::Routine Loop();
};

class MonoEvents : public Engine::Behaviour {
public:
    Engine::UI::UIEvent<bool> onSetActive;
    Engine::UI::UIEvent<> onEnable, onDisable;

    void OnEnable() override {
        onEnable.Invoke();
        onSetActive.Invoke(true);
    }
    void OnDisable() override {
        onDisable.Invoke();
        onSetActive.Invoke(false);
    }
};

}  // namespace TARN::UI
