/*
 * Builds one skinned mesh out of many by appending each source's vertices, bones and triangles to
 * shared growing arrays, then handing those arrays to a fresh mesh on the target renderer. The
 * caller queues objects first and then applies; the queue outlives the merge until it is cleared.
 * Indices are the delicate part: bone indices and triangle indices are both rewritten per source
 * so that they point into the combined arrays.
 */
#include "characters/look/SkinnedMeshCombiner.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace TARN::DudAzezi {

// Appends to what is already queued, so a caller that reuses the combiner clears it first. The
// pointers are plain and must stay valid until Apply has run.
void SkinnedMeshCombiner::AddObjects(const std::vector<Engine::GameObject*>& objects) {
    _objects.insert(_objects.end(), objects.begin(), objects.end());
}

bool SkinnedMeshCombiner::Apply(Engine::SkinnedMeshRenderer& target) {
    auto merged = std::make_shared<Engine::SkinnedMesh>();
    merged->SetName("BakedMesh");
    // The empty mesh goes onto the target before any work, so both failure returns below leave it
    // empty.
    target.SetSharedMesh(merged);

    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::uint8_t> regions;
    std::vector<glm::uvec4> boneIndices;
    std::vector<glm::vec4> boneWeights;
    std::vector<std::uint32_t> indices;
    std::vector<Engine::Ref<Engine::Transform>> bones;
    std::vector<glm::mat4> bindPoses;

    // Finds or adds the slot for a bone and bind pose pair. The poses are compared byte for byte,
    // so one bone with two different poses takes two slots.
    auto boneSlot = [&](Engine::Transform* bone, const glm::mat4& bind) {
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (bones[i].Get() == bone && std::memcmp(&bindPoses[i], &bind, sizeof bind) == 0)
                return static_cast<std::uint32_t>(i);
        bones.emplace_back(bone);
        bindPoses.push_back(bind);
        return static_cast<std::uint32_t>(bones.size() - 1);
    };

    for (Engine::GameObject* object : _objects) {
        auto* renderer = object ? object->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
        auto source =
            renderer ? std::dynamic_pointer_cast<Engine::SkinnedMesh>(renderer->GetSharedMesh()) : nullptr;
        // If the target itself is queued, it already holds the new mesh and is passed over here.
        if (!source || source == merged) continue;
        const std::size_t n = source->GetVertexCount();
        const auto base = static_cast<std::uint32_t>(positions.size());
        const auto& srcBones = renderer->GetBones();
        const auto& srcBinds = source->GetBindPoses();
        std::vector<std::uint32_t> remap(srcBones.size());
        for (std::size_t b = 0; b < srcBones.size(); ++b)
            remap[b] = boneSlot(srcBones[b].Get(), b < srcBinds.size() ? srcBinds[b] : glm::mat4(1.0f));

        positions.insert(positions.end(), source->GetVertices().begin(), source->GetVertices().end());
        // Every vertex array must stay as long as positions. A source whose attribute is absent or
        // of another length gets n copies of the fallback instead.
        auto appendOr = [n](auto& dst, const auto& src, auto fallback) {
            if (src.size() == n)
                dst.insert(dst.end(), src.begin(), src.end());
            else
                dst.insert(dst.end(), n, fallback);
        };
        appendOr(normals, source->GetNormals(), glm::vec3(0, 1, 0));
        appendOr(uvs, source->GetUVs(), glm::vec2(0));
        appendOr(colors, source->GetColors(), glm::vec4(1));
        appendOr(regions, source->GetColorRegions(), std::uint8_t{255});
        appendOr(boneWeights, source->GetBoneWeights(), glm::vec4(1, 0, 0, 0));
        const auto& srcIdx = source->GetBoneIndices();
        for (std::size_t v = 0; v < n; ++v) {
            glm::uvec4 idx = v < srcIdx.size() ? srcIdx[v] : glm::uvec4(0);
            // Example: with remap {4, 9}, source bone 1 becomes 9, and an out-of-range 5 falls
            // back to remap[0], which is 4.
            for (int k = 0; k < 4; ++k)
                idx[k] = idx[k] < remap.size() ? remap[idx[k]] : (remap.empty() ? 0 : remap[0]);
            boneIndices.push_back(idx);
        }
        // If 100 vertices were merged before this source, its index 3 becomes 103.
        for (std::uint32_t i : source->GetIndices()) indices.push_back(base + i);
    }

    if (positions.empty()) return false;
    if (bones.size() > static_cast<std::size_t>(Engine::SkinnedMesh::kMaxBones)) {
        Engine::Log::Error("Mesh merge needs " + std::to_string(bones.size()) +
                           " bones, more than one draw can use");
        return false;
    }
    merged->SetVertices(std::move(positions));
    merged->SetNormals(std::move(normals));
    merged->SetUVs(std::move(uvs));
    merged->SetColors(std::move(colors));
    merged->SetColorRegions(std::move(regions));
    merged->SetBoneIndices(std::move(boneIndices));
    merged->SetBoneWeights(std::move(boneWeights));
    merged->SetIndices(std::move(indices));
    merged->SetBindPoses(std::move(bindPoses));
    target.SetBones(std::move(bones));
    return true;
}

}  // namespace TARN::DudAzezi
