#pragma once
// Advances every live tween once per frame (after Update and the frame's
// routines, before LateUpdate), each on the clock it asked for. There is one
// system per process; it joins the running Application the first time a
// tween is added while it plays, and drops every tween when that Application
// shuts down, so nothing of one run survives into the next. (A tween made
// before the Application started waits for the next one made after.)
//
// A tween added while the system steps (from a callback) is first advanced
// in the next frame. Main thread only.
#include <cstddef>
#include <vector>

#include "engine/kernel/Application.h"
#include "engine/tween/Tween.h"

namespace Engine {

class TweenSystem final : public ISystem {
public:
    // The process's system, joined to the current Application.
    static TweenSystem& Get();

    void Add(const TweenHandle& tween);

    // One frame: scaled tweens by `deltaTime`, unscaled ones by `unscaledDeltaTime`.
    void Step(double deltaTime, double unscaledDeltaTime);

    // Ends every tween whose target is `target` (kills, or completes when
    // `complete`). Returns how many.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    // Tweens still to be advanced (those inside sequences not counted).
    std::size_t ActiveCount() const;

    void OnBeforeLateUpdate() override;
    void OnShutdown() override;

private:
    TweenSystem() = default;
    void JoinCurrentApplication();

    std::vector<TweenHandle> _tweens;
    std::vector<TweenHandle> _pass;  // reused snapshot of _tweens
    Application* _application = nullptr;
};

}  // namespace Engine
