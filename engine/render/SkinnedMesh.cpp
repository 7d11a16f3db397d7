/*
 * Adds bone indices and weights to a mesh as two extra vertex channels; the setters mark the mesh
 * dirty so that changed data is uploaded again.
 */
#include "engine/render/SkinnedMesh.h"

#include <epoxy/gl.h>

#include "engine/render/VertexLayout.h"

namespace Engine {

SkinnedMesh::SkinnedMesh() {
    SetName("SkinnedMesh");
}

void SkinnedMesh::SetBoneIndices(std::vector<glm::uvec4> indices) {
    // Index 127 is kept and 128 becomes 0, so the shader never reads beyond its bone block.
    for (glm::uvec4& i : indices)
        for (int k = 0; k < 4; ++k)
            if (i[k] >= static_cast<unsigned>(kMaxBones)) i[k] = 0;
    _boneIndices = std::move(indices);
    MarkDirty();
}

void SkinnedMesh::SetBoneWeights(std::vector<glm::vec4> weights) {
    _boneWeights = std::move(weights);
    MarkDirty();
}

void SkinnedMesh::UploadExtraChannels() {
    const std::size_t count = GetVertexCount();
    // Both arrays must have one entry per vertex. If either differs, both channels get size 0,
    // since the upload would otherwise read past the shorter array.
    const bool fits = _boneIndices.size() == count && _boneWeights.size() == count;
    UploadChannel(VertexLayout::kBoneIndices, _boneIndices.data(), fits ? count * sizeof(glm::uvec4) : 0, 4,
                  true, GL_UNSIGNED_INT);
    UploadChannel(VertexLayout::kBoneWeights, _boneWeights.data(), fits ? count * sizeof(glm::vec4) : 0, 4,
                  false, GL_FLOAT);
}

}  // namespace Engine
