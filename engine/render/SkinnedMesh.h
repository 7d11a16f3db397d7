#pragma once
// A mesh whose vertices follow up to four bones each. The bind poses map a
// bone's space at bind time back to mesh space (the inverse of the bone's
// bind matrix), as glTF skins store them.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"

namespace Engine {

class SkinnedMesh final : public Mesh {
public:
    // The most bones one draw can use (the shader's bone block).
    static constexpr int kMaxBones = 128;

    SkinnedMesh();

    const std::vector<glm::uvec4>& GetBoneIndices() const { return _boneIndices; }
    const std::vector<glm::vec4>& GetBoneWeights() const { return _boneWeights; }
    const std::vector<glm::mat4>& GetBindPoses() const { return _bindPoses; }

    // Per vertex; indices of kMaxBones or more are drawn as bone 0.
    void SetBoneIndices(std::vector<glm::uvec4> indices);
    // Per vertex; weights are normalised by the shader, so they need not sum to 1.
    void SetBoneWeights(std::vector<glm::vec4> weights);
    void SetBindPoses(std::vector<glm::mat4> bindPoses) { _bindPoses = std::move(bindPoses); }

protected:
    void UploadExtraChannels() override;

private:
    std::vector<glm::uvec4> _boneIndices;
    std::vector<glm::vec4> _boneWeights;
    std::vector<glm::mat4> _bindPoses;
};

}  // namespace Engine
