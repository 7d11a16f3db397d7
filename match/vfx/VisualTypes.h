#pragma once
namespace TARN::Visuals {

// Registers the match's camera, time and effect component types by name,
// for templates (the arena's dome, the football scene's cameras).
void RegisterVisualTypes();

}  // namespace TARN::Visuals
