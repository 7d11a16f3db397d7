#include "app/bundles/BundledRendererFixer.h"

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

TARN_REGISTER_TYPE(TARN::Bundles::BundledRendererFixer, "BundledRendererFixer")

namespace TARN::Bundles {

void BundledRendererFixer::RequestFix() {
    const auto listeners = onFixRequest;
    for (const auto& listener : listeners)
        if (listener) listener();
}

std::size_t BundledRendererFixer::RunFix() {
    std::size_t missing = 0;
    for (Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        for (const auto& material : renderer->GetSharedMaterials()) {
            if (!material) continue;
            // Binding is by name at draw time: nothing to rebind, only a
            // shader the build lacks to report.
            if (Engine::Shader::Find(material->GetShaderName())) continue;
            Engine::Log::Warning("Bundled material " + material->GetName() + " names the shader \"" +
                                 material->GetShaderName() + "\", which this build lacks");
            ++missing;
        }
    }
    return missing;
}

void BundledRendererFixer::Start() {
    RunFix();
    _listenerIndex = onFixRequest.size();
    Engine::Ref<BundledRendererFixer> self(this);
    onFixRequest.push_back([self] {
        if (BundledRendererFixer* fixer = self.Get()) fixer->RunFix();
    });
}

void BundledRendererFixer::OnDestroy() {
    // The slot stays (indices of others must not move) but stops calling.
    if (_listenerIndex < onFixRequest.size()) onFixRequest[_listenerIndex] = nullptr;
}

}  // namespace TARN::Bundles
