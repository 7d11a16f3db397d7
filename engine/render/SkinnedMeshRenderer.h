#pragma once
// Draws a skinned mesh deformed by its bones. Where the skinning matrices
// come from, first match wins:
// 1. matrices handed in with SetSkinningMatrices (the animation system does
//    this each frame after sampling poses and the late bone overrides);
// 2. the bone transforms: bone i's world matrix times the mesh's bind pose i;
// 3. neither: the mesh is drawn rigid at the object's transform.
// A skinning matrix takes a vertex from mesh (bind) space to world space.
#include <memory>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/base/Object.h"
#include "engine/render/Renderer.h"

namespace Engine {

class SkinnedMesh;
class Transform;

class SkinnedMeshRenderer final : public Renderer {
public:
    // A plain Mesh is accepted too and draws rigid.
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    std::shared_ptr<Mesh> GetDrawMesh() const override { return _mesh; }

    // Bone i drives the vertices that name bone index i.
    const std::vector<Ref<Transform>>& GetBones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }
    Ref<Transform> rootBone;  // the skeleton's root, for the tools; not used to draw

    // At most SkinnedMesh::kMaxBones are kept; they stay until replaced or cleared.
    void SetSkinningMatrices(std::span<const glm::mat4> matrices);
    void ClearSkinningMatrices() { _matrices.clear(); }

    // The matrices this frame's draw uses (rules above); false when drawn rigid.
    bool ComputeSkinningMatrices(std::vector<glm::mat4>& out) const;

private:
    std::shared_ptr<Mesh> _mesh;
    std::vector<Ref<Transform>> _bones;
    std::vector<glm::mat4> _matrices;  // set from outside; empty = from bones
};

}  // namespace Engine
