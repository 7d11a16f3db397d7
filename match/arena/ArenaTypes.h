#pragma once
// Registers the type names of the arena's and the teams' components, so
// templates can name them even when no code refers to them (the linker keeps
// a static library's file only when something uses it). Idempotent; runs
// when the arena is linked in.
namespace TARN::Arenas {

void RegisterArenaTypes();

}  // namespace TARN::Arenas
