#pragma once
// Everything the game registers with the engine before the first frame:
// start-up hooks, component types, the offline backend and the hooks
// through which the data layer reaches the popups, battle pass and tools
// above it. Kept apart from the loop so tests can install the same set.
namespace TARN {

// Idempotent within a process only in the sense that hooks are added once
// per call; call it once before Application::Run.
void InstallGameServices();

}  // namespace TARN
