#pragma once
// Merges the skinned meshes of several objects into one skinned mesh on a
// target renderer, so a dressed avatar draws as one mesh with one material.
//
// Vertices stay in their meshes' bind space and keep following their own
// bones: the merged bone list is the union of the sources' bones (the same
// bone object with the same bind pose is listed once), and each source's
// bone indices are remapped into it. Sub-meshes are concatenated into one.
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class SkinnedMesh;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace TARN::DudAzezi {

class SkinnedMeshCombiner {
public:
    // The objects whose skinned mesh renderers are merged, in order.
    void AddObjects(const std::vector<Engine::GameObject*>& objects);
    void ClearObjects() { _objects.clear(); }

    // Merges into `target` (its mesh is replaced; a previous result is
    // dropped first). Sources without a skinned mesh are skipped. Answers
    // false when nothing could be merged or the merge needs more bones than
    // one draw can use; the target keeps an empty mesh then.
    bool Apply(Engine::SkinnedMeshRenderer& target);

private:
    std::vector<Engine::GameObject*> _objects;
};

}  // namespace TARN::DudAzezi
