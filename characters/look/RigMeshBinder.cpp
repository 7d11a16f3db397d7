/*
 * Connects the skinned renderers below an object to shared meshes and to the bone transforms of
 * that object's own hierarchy, matching both by name.
 */
#include "characters/look/RigMeshBinder.h"

#include <map>

#include "characters/look/RigMeshLibrary.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace TARN::DudAzezi {
namespace {

// Depth-first with parents before their children, so of two objects with one name the ancestor is
// kept.
void CollectByName(Engine::Transform* t, std::map<std::string, Engine::Transform*, std::less<>>& out) {
    out.emplace(t->GetGameObject()->GetName(), t);  // the first of a name wins
    for (Engine::Transform* child : t->GetChildren()) CollectByName(child, out);
}

}  // namespace

int RigMeshBinder::Bind() {
    if (meshBundle.empty() || meshAsset.empty()) return 0;
    const auto set = RigMeshLibrary::Get(meshBundle, meshAsset);
    if (!set) return 0;
    std::map<std::string, Engine::Transform*, std::less<>> byName;
    CollectByName(GetTransform(), byName);
    std::vector<Engine::Ref<Engine::Transform>> bones;
    bones.reserve(set->jointNames.size());
    for (const std::string& joint : set->jointNames) {
        // A joint without an object still takes a null slot: the meshes' bone indices count along
        // jointNames, so skipping it would shift the bones after it.
        const auto it = byName.find(joint);
        bones.emplace_back(it == byName.end() ? nullptr : it->second);
    }
    const Engine::Ref<Engine::Transform> root =
        bones.empty() ? Engine::Ref<Engine::Transform>() : bones.front();
    int bound = 0;
    for (auto* renderer : GetGameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
        // Renderers that already have a mesh are passed over and not counted, so a repeated Bind
        // counts just the newly filled ones.
        if (renderer->GetSharedMesh()) continue;
        const auto it = set->meshes.find(renderer->GetGameObject()->GetName());
        if (it == set->meshes.end()) continue;
        renderer->SetSharedMesh(it->second);
        renderer->SetBones(bones);
        renderer->rootBone = root;
        ++bound;
    }
    return bound;
}

}  // namespace TARN::DudAzezi
