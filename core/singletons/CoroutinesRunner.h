#pragma once
// The persistent host of routines for code that has no component of its
// own (backend requests, scene and match loading, delayed calls, debug
// drawing). Routines started here survive scene loads and stop only when
// they end or the runner is destroyed. Its template is
// "Singletons/CoroutinesRunner".
#include "core/singletons/MonoSingleton.h"
#include "engine/kernel/Routine.h"

namespace TARN::Scripts::Misc {

class CoroutinesRunner final : public QEL::Core::MonoSingleton<CoroutinesRunner> {
public:
    // Starts `routine` on the runner (made from its template on first use).
    // An empty handle when there is no runner (the error is logged).
    static Engine::RoutineHandle RunCoroutine(Engine::Routine routine);

    ~CoroutinesRunner() override;
};

}  // namespace TARN::Scripts::Misc
