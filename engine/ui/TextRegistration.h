#pragma once
// Registers the text component under its template name "Text" (its
// sub-meshes are made by the text itself and never stored). Safe to call
// more than once; RegisterUIComponentTypes is the place to call it from.
namespace Engine::UI {

void RegisterTextComponentTypes();

}  // namespace Engine::UI
