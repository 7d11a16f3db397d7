/*
 * Supplies the bone matrices for drawing a skinned mesh. Matrices given through
 * SetSkinningMatrices take precedence; otherwise they are computed from the bone transforms and
 * the mesh's bind poses.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/kernel/Transform.h"
#include "engine/render/SkinnedMesh.h"

namespace Engine {

void SkinnedMeshRenderer::SetSkinningMatrices(std::span<const glm::mat4> matrices) {
    // Extra matrices are dropped: of 130 given, the first 128 are kept.
    const std::size_t n = std::min<std::size_t>(matrices.size(), SkinnedMesh::kMaxBones);
    _matrices.assign(matrices.begin(), matrices.begin() + static_cast<std::ptrdiff_t>(n));
}

bool SkinnedMeshRenderer::ComputeSkinningMatrices(std::vector<glm::mat4>& out) const {
    // Cleared first, so a false result always leaves `out` empty.
    out.clear();
    auto skinned = std::dynamic_pointer_cast<SkinnedMesh>(_mesh);
    if (!skinned || skinned->GetBoneIndices().empty()) return false;
    if (!_matrices.empty()) {
        out = _matrices;
        return true;
    }
    if (_bones.empty()) return false;
    const auto& bindPoses = skinned->GetBindPoses();
    const std::size_t n = std::min<std::size_t>(_bones.size(), SkinnedMesh::kMaxBones);
    // A bone that was destroyed keeps its vertices at the object's placement
    // rather than collapsing them to the origin.
    const glm::mat4 fallback = GetTransform()->GetLocalToWorldMatrix();
    out.resize(n, fallback);
    for (std::size_t i = 0; i < n; ++i) {
        Transform* bone = _bones[i].Get();
        if (!bone) continue;
        const glm::mat4 bind = i < bindPoses.size() ? bindPoses[i] : glm::mat4(1.0f);
        // Applied right to left: the bind pose takes a vertex from mesh space to bone space, then
        // the bone's current matrix takes it to the world. A bone without a bind pose uses the
        // identity.
        out[i] = bone->GetLocalToWorldMatrix() * bind;
    }
    return true;
}

}  // namespace Engine
