#pragma once
// Registers the text component under its template name "Text" (its
// sub-meshes are made by the text itself and never stored). Text.cpp also
// registers itself when linked in; this call makes sure of it for programs
// that only load templates. Safe to call more than once.
namespace Engine::UI {

void RegisterTextComponentTypes();

}  // namespace Engine::UI
