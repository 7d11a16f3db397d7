/*
 * Loads a rig's binary glTF into engine meshes and shares the result through a static cache. On a
 * miss, Get fetches the bundle bytes and hands them to FromGlb, which reads the joints and bind
 * poses of the first skin and then turns the first primitive of each mesh into a SkinnedMesh.
 * ReadAccessor copies the file's buffers into plain arrays and checks ranges before reading.
 * Unreadable positions, indices or bind poses reject the whole rig, while other vertex attributes
 * are simply left off.
 */
#include "characters/look/RigMeshLibrary.h"

#include <cstring>

#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>

#include "data/bundles/BundlesManager.h"
#include "engine/base/Log.h"
#include "engine/render/SkinnedMesh.h"

namespace TARN::DudAzezi {
namespace {

std::map<std::string, std::shared_ptr<const RigMeshSet>>& Cache() {
    static std::map<std::string, std::shared_ptr<const RigMeshSet>> cache;
    return cache;
}

// The accessor's elements as floats or integers, whatever their stored type;
// false when the accessor does not fit the buffers.
template <typename T>
bool ReadAccessor(const tinygltf::Model& model, int index, int components, std::vector<T>& out) {
    // Attribute returns -1 for a missing name, so absent attributes are refused here without a
    // separate test.
    if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size()) return false;
    const auto& acc = model.accessors[static_cast<std::size_t>(index)];
    if (acc.bufferView < 0 || static_cast<std::size_t>(acc.bufferView) >= model.bufferViews.size())
        return false;
    const auto& view = model.bufferViews[static_cast<std::size_t>(acc.bufferView)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model.buffers.size()) return false;
    const auto& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(acc.componentType));
    if (size <= 0 || tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(acc.type)) != components)
        return false;
    const std::size_t elementBytes = static_cast<std::size_t>(size * components);
    // A byteStride of 0 means the elements are packed tightly.
    const std::size_t stride = view.byteStride ? view.byteStride : elementBytes;
    const std::size_t start = view.byteOffset + acc.byteOffset;
    // The last element needs its own bytes but no trailing padding: 10 elements of 12 bytes at
    // stride 16 take 16 * 9 + 12 = 156 bytes from start. The count test comes first because count
    // - 1 would wrap around at zero. The end must lie inside both the buffer and the view.
    if (acc.count > 0 &&
        (start + stride * (acc.count - 1) + elementBytes > data.size() ||
         start + stride * (acc.count - 1) + elementBytes > view.byteOffset + view.byteLength))
        return false;
    out.resize(acc.count * static_cast<std::size_t>(components));
    for (std::size_t i = 0; i < acc.count; ++i)
        for (int c = 0; c < components; ++c) {
            const unsigned char* p = data.data() + start + stride * i + static_cast<std::size_t>(c * size);
            T& dst = out[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)];
            switch (acc.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                    float v;
                    // Copied bytewise because p may not be aligned for the type.
                    std::memcpy(&v, p, 4);
                    dst = static_cast<T>(v);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    dst = static_cast<T>(*p);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t v;
                    std::memcpy(&v, p, 2);
                    dst = static_cast<T>(v);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    std::uint32_t v;
                    std::memcpy(&v, p, 4);
                    dst = static_cast<T>(v);
                    break;
                }
                // Signed types are not converted. out has already been resized by now, so its
                // content means nothing when false is returned.
                default:
                    return false;
            }
        }
    return true;
}

int Attribute(const tinygltf::Primitive& prim, const char* name) {
    const auto it = prim.attributes.find(name);
    return it == prim.attributes.end() ? -1 : it->second;
}

}  // namespace

std::shared_ptr<RigMeshSet> RigMeshLibrary::FromGlb(std::span<const std::uint8_t> bytes, std::string& error) {
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    std::string warning;
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                     static_cast<unsigned int>(bytes.size())))
        return nullptr;
    if (model.skins.empty()) {
        error = "the rig has no skin";
        return nullptr;
    }
    auto set = std::make_shared<RigMeshSet>();
    const tinygltf::Skin& skin = model.skins[0];
    // Names are kept in skin order, because the JOINTS_0 values and the bind poses both index that
    // order.
    for (int joint : skin.joints) {
        if (joint < 0 || static_cast<std::size_t>(joint) >= model.nodes.size()) {
            error = "the skin names a missing joint";
            return nullptr;
        }
        set->jointNames.push_back(model.nodes[static_cast<std::size_t>(joint)].name);
    }
    std::vector<float> inverseBind;
    // glTF allows a skin without these matrices, but here the index of -1 then fails and the rig
    // is refused. There must be 16 floats per joint, so 50 joints need 800.
    if (!ReadAccessor(model, skin.inverseBindMatrices, 16, inverseBind) ||
        inverseBind.size() != skin.joints.size() * 16) {
        error = "the skin's inverse bind matrices are unreadable";
        return nullptr;
    }
    std::vector<glm::mat4> bindPoses(skin.joints.size());
    // glTF and glm both store matrices by column, so the floats are taken over without
    // transposing.
    for (std::size_t j = 0; j < bindPoses.size(); ++j) bindPoses[j] = glm::make_mat4(&inverseBind[j * 16]);

    for (const tinygltf::Mesh& gm : model.meshes) {
        if (gm.primitives.empty()) continue;
        const tinygltf::Primitive& prim = gm.primitives[0];
        std::vector<float> pos, nrm, uv, weights, region;
        std::vector<std::uint32_t> joints, indices;
        // Indices are required too: a primitive without them has prim.indices at -1 and rejects
        // the rig.
        if (!ReadAccessor(model, Attribute(prim, "POSITION"), 3, pos) ||
            !ReadAccessor(model, prim.indices, 1, indices)) {
            error = "mesh " + gm.name + " has no readable positions or indices";
            return nullptr;
        }
        const std::size_t n = pos.size() / 3;
        auto mesh = std::make_shared<Engine::SkinnedMesh>();
        mesh->SetName(gm.name);
        std::vector<glm::vec3> v(n);
        for (std::size_t i = 0; i < n; ++i) v[i] = {pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2]};
        mesh->SetVertices(std::move(v));
        // Normals, like the attributes after them, are set when readable and matching the vertex
        // count; a mismatch drops the attribute and keeps the mesh.
        if (ReadAccessor(model, Attribute(prim, "NORMAL"), 3, nrm) && nrm.size() == n * 3) {
            std::vector<glm::vec3> nv(n);
            for (std::size_t i = 0; i < n; ++i) nv[i] = {nrm[i * 3], nrm[i * 3 + 1], nrm[i * 3 + 2]};
            mesh->SetNormals(std::move(nv));
        }
        if (ReadAccessor(model, Attribute(prim, "TEXCOORD_0"), 2, uv) && uv.size() == n * 2) {
            std::vector<glm::vec2> uvs(n);
            for (std::size_t i = 0; i < n; ++i) uvs[i] = {uv[i * 2], uv[i * 2 + 1]};
            mesh->SetUVs(std::move(uvs));
        }
        // The region is read as float, whatever its stored type, and then narrowed to a byte, so
        // values have to stay within 0 to 255.
        if (ReadAccessor(model, Attribute(prim, "_REGION"), 1, region) && region.size() == n) {
            std::vector<std::uint8_t> r(n);
            for (std::size_t i = 0; i < n; ++i) r[i] = static_cast<std::uint8_t>(region[i]);
            mesh->SetColorRegions(std::move(r));
        }
        // Joints and weights go in together or not at all, four of each per vertex.
        if (ReadAccessor(model, Attribute(prim, "JOINTS_0"), 4, joints) && joints.size() == n * 4 &&
            ReadAccessor(model, Attribute(prim, "WEIGHTS_0"), 4, weights) && weights.size() == n * 4) {
            std::vector<glm::uvec4> ji(n);
            std::vector<glm::vec4> wi(n);
            for (std::size_t i = 0; i < n; ++i) {
                ji[i] = {joints[i * 4], joints[i * 4 + 1], joints[i * 4 + 2], joints[i * 4 + 3]};
                wi[i] = {weights[i * 4], weights[i * 4 + 1], weights[i * 4 + 2], weights[i * 4 + 3]};
            }
            mesh->SetBoneIndices(std::move(ji));
            mesh->SetBoneWeights(std::move(wi));
        }
        // With 4 vertices the valid indices are 0 to 3. The test comes before SetIndices, which
        // takes the list away.
        for (std::uint32_t index : indices)
            if (index >= n) {
                error = "mesh " + gm.name + " indexes past its vertices";
                return nullptr;
            }
        mesh->SetIndices(std::move(indices));
        // The meshes all get the skin's full pose list, so bone index 5 means the same joint in
        // each of them.
        mesh->SetBindPoses(bindPoses);
        // Of two meshes with the same name the later one replaces the earlier.
        set->meshes[gm.name] = std::move(mesh);
    }
    return set;
}

std::shared_ptr<const RigMeshSet> RigMeshLibrary::Get(const std::string& bundleName,
                                                      const std::string& assetName) {
    const std::string key = bundleName + "/" + assetName;
    // A hit may be null, meaning an earlier load of this key failed.
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    std::shared_ptr<const RigMeshSet> set;
    // Standard exceptions from the bundle lookup or the load end here as a logged error, and the
    // caller gets null.
    try {
        auto bytes = Bundles::BundlesManager::GetBundleWithName(bundleName).LoadAssetBytes(assetName);
        std::string error;
        if (!bytes)
            Engine::Log::Error("Rig meshes " + key + " are missing");
        else if (!(set = FromGlb(*bytes, error)))
            Engine::Log::Error("Rig meshes " + key + " are unreadable: " + error);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Rig meshes ") + key + ": " + e.what());
    }
    // A failure is remembered too, so a broken bundle is reported once.
    Cache()[key] = set;
    return set;
}

// Failed loads are forgotten as well, so the next Get tries them again. Sets still held elsewhere
// live on through their shared_ptr.
void RigMeshLibrary::Clear() {
    Cache().clear();
}

}  // namespace TARN::DudAzezi
