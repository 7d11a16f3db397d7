/*
 * Forwards the brain-gizmo setting to one statically held callback.
 */
#include "match/config/DebugSettings.h"

#include "engine/kernel/TypeRegistry.h"

namespace TARN::Config {

void DebugSettings::SetBrainGizmoSwitch(BrainGizmoSwitch brainGizmoSwitch) {
    s_brainGizmoSwitch = std::move(brainGizmoSwitch);
}

void DebugSettings::OnShowQELBrainGizmosChanged() const {
    // Calling an empty std::function throws std::bad_function_call, so the test must stay.
    if (s_brainGizmoSwitch) s_brainGizmoSwitch(showQELBrainGizmos);
}

}  // namespace TARN::Config

TARN_REGISTER_TYPE(TARN::Config::DebugSettings, "DebugSettings")
