#pragma once
// Makes the app's component types that only templates name known to the
// type registry (the linker would otherwise leave their files out of the
// program), and fills the hooks lower layers call the app through.
// Called once at start-up, before a template may name them.
namespace TARN {

void RegisterAppTypes();

}  // namespace TARN
