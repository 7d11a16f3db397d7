/*
 * Hands a routine to the single runner, which Instance finds or creates; without a runner the
 * routine is dropped unstarted and the handle is empty.
 */
#include "core/singletons/CoroutinesRunner.h"

#include "engine/kernel/TypeRegistry.h"

namespace TARN::Scripts::Misc {

CoroutinesRunner::~CoroutinesRunner() = default;

Engine::RoutineHandle CoroutinesRunner::RunCoroutine(Engine::Routine routine) {
    CoroutinesRunner* runner = Instance();
    if (!runner) return {};
    return runner->StartCoroutine(std::move(routine));
}

}  // namespace TARN::Scripts::Misc

TARN_REGISTER_TYPE(TARN::Scripts::Misc::CoroutinesRunner, "CoroutinesRunner")
