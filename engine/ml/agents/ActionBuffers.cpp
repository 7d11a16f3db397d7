/*
 * Overwrites the values in place, so the sizes given by the ActionSpec stay.
 */
#include "engine/ml/agents/ActionBuffers.h"

#include <algorithm>

namespace Engine::ML {

void ActionBuffers::Clear() {
    std::fill(continuousActions.begin(), continuousActions.end(), 0.0f);
    std::fill(discreteActions.begin(), discreteActions.end(), 0);
}

}  // namespace Engine::ML
