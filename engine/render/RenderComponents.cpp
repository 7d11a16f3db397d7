/*
 * Adds the six render component types to the TypeRegistry, each through a helper that first looks
 * the name up, which is what makes a repeated call harmless.
 */
#include "engine/render/RenderComponents.h"

#include "engine/kernel/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace Engine {
namespace {
template <typename T>
void Once(const char* name) {
    // A name already taken keeps its existing registration, even if T is another type.
    if (!TypeRegistry::Find(name)) TypeRegistry::Register<T>(name);
}
}  // namespace

void RegisterRenderComponentTypes() {
    Once<MeshRenderer>("MeshRenderer");
    Once<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    Once<Camera>("Camera");
    Once<Light>("Light");
    Once<ParticleSystem>("ParticleSystem");
    Once<TextMesh>("TextMesh");
}

}  // namespace Engine
