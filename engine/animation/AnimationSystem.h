#pragma once
// Steps every enabled Animator once per frame, after Update and the frame's
// routines and before LateUpdate (the BeforeLateUpdate phase), so LateUpdate
// overrides of bones land on this frame's pose and reach skinning. With a
// window, it also builds the skin matrices in the render phase; renderers
// that run earlier get them computed on first use, so the order of systems
// does not matter.
//
// Animators register themselves while enabled, whether or not a system
// exists; without one they hold their pose. One system at a time.
#include <vector>

#include "engine/base/Object.h"
#include "engine/kernel/Application.h"

namespace Engine {

class Animator;

class AnimationSystem final : public ISystem {
public:
    // Registers the Animator component type and joins `app` (when given).
    explicit AnimationSystem(Application* app = Application::Current());
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The live system, null when none.
    static AnimationSystem* Current();

    // Steps every registered animator by the frame's time (scaled, or
    // unscaled for animators that ask for it).
    void StepAnimators();

    void OnBeforeLateUpdate() override;
    void OnRender() override;

    // --- engine side, called by Animator ---
    static void Register(Animator* animator);
    static void Unregister(Animator* animator);
    static std::size_t RegisteredCount();

private:
    Application* _app = nullptr;
    std::vector<Ref<Animator>> _pass;  // reused snapshot of the registry
};

}  // namespace Engine
