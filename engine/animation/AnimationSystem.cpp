/*
 * Keeps a process-wide list of animators and drives them in two passes: one advances time and
 * poses bones, the other fills skin matrix caches for rendering. Both passes copy the list into
 * the same _pass buffer as Refs and empty it afterwards. The list belongs to no system instance,
 * so animators can join or leave it when no system exists.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"

namespace Engine {
namespace {

AnimationSystem* g_current = nullptr;

std::vector<Animator*>& Registry() {
    static std::vector<Animator*> animators;
    return animators;
}

}  // namespace

AnimationSystem::AnimationSystem(Application* app) : _app(app) {
    if (!TypeRegistry::Find("Animator")) TypeRegistry::Register<Animator>("Animator");
    g_current = this;
    if (_app) _app->AddSystem(this);
}

AnimationSystem::~AnimationSystem() {
    // The pointer is compared before it is used, so no call goes to an application that is no
    // longer current.
    if (_app && Application::Current() == _app) _app->RemoveSystem(this);
    if (g_current == this) g_current = nullptr;
}

AnimationSystem* AnimationSystem::Current() {
    return g_current;
}

void AnimationSystem::StepAnimators() {
    // A snapshot: animators made or destroyed by event callbacks change the
    // registry while the pass runs.
    _pass.assign(Registry().begin(), Registry().end());
    const float scaled = static_cast<float>(Time::deltaTime());
    const float unscaled = static_cast<float>(Time::unscaledDeltaTime());
    for (const Ref<Animator>& ref : _pass) {
        Animator* animator = ref.Get();
        // Checked per entry, because a callback run by an earlier animator may have destroyed or
        // disabled this one.
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        animator->Evaluate(animator->GetUseUnscaledTime() ? unscaled : scaled);
    }
    _pass.clear();
}

void AnimationSystem::OnBeforeLateUpdate() {
    StepAnimators();
}

// The returned matrices are dropped on purpose; the call is made to fill each animator's cache for
// this frame.
void AnimationSystem::OnRender() {
    if (Application::isBatchMode()) return;  // nothing is drawn headless
    _pass.assign(Registry().begin(), Registry().end());
    for (const Ref<Animator>& ref : _pass)
        if (Animator* animator = ref.Get(); animator && animator->IsActiveAndEnabled())
            animator->GetSkinMatrices();
    _pass.clear();
}

void AnimationSystem::Register(Animator* animator) {
    auto& all = Registry();
    if (animator && std::find(all.begin(), all.end(), animator) == all.end()) all.push_back(animator);
}

void AnimationSystem::Unregister(Animator* animator) {
    std::erase(Registry(), animator);
}

std::size_t AnimationSystem::RegisteredCount() {
    return Registry().size();
}

}  // namespace Engine
