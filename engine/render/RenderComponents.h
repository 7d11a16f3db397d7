#pragma once
// Registers the renderer's component types by name ("MeshRenderer",
// "SkinnedMeshRenderer", "Camera", "Light", "ParticleSystem", "TextMesh") so
// templates can name them. Call once at start-up in every run, batchmode
// too: headless runs load the same templates and simply never draw them.
// Calling again does nothing.
namespace Engine {

void RegisterRenderComponentTypes();

}  // namespace Engine
