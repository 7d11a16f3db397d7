/*
 * Packs the module meshes and a scene template that names them into one bundle file.
 * WriteRigBundle builds the meshes once and passes the same list to WriteModulesGlb, which turns
 * it into a skinned binary glTF, and to BuildRigTemplate, which turns it into nested JSON objects.
 * Both also read the skeleton table, and both need bone 0 to be the root; the template needs
 * parents to come before their children as well. In the glTF everything refers to everything else
 * by index, so the order in which nodes, accessors and meshes are appended matters.
 */
#include "assetgen/characters/RigBundleWriter.h"

#include <cstring>
#include <sstream>

#include <tiny_gltf.h>
#include <glm/common.hpp>

#include "assetgen/characters/HumanoidSkeleton.h"
#include "engine/bundles/AssetBundleWriter.h"

namespace TARN::AssetGen {
namespace {

using ordered_json = nlohmann::ordered_json;

// Sums the offsets from the bone up to the root, where the negative parent ends the loop.
glm::vec3 BoneModelPosition(int i) {
    glm::vec3 p(0.0f);
    while (i >= 0) {
        const auto& b = kHumanoidBones[static_cast<std::size_t>(i)];
        p += glm::vec3(b.x, b.y, b.z);
        i = b.parent;
    }
    return p;
}

// Appends raw bytes to the one buffer and makes a view and accessor over them.
int AddAccessor(tinygltf::Model& model, const void* data, std::size_t bytes, int componentType, int type,
                std::size_t count, int target) {
    // Padding comes before the offset is taken, so that each view starts on a multiple of 4, as
    // float and 32-bit data need. After 54 one-byte regions, two zero bytes are added.
    auto& buffer = model.buffers[0].data;
    while (buffer.size() % 4 != 0) buffer.push_back(0);
    const std::size_t offset = buffer.size();
    buffer.resize(offset + bytes);
    std::memcpy(buffer.data() + offset, data, bytes);

    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = bytes;
    view.target = target;
    model.bufferViews.push_back(view);

    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(model.bufferViews.size() - 1);
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    model.accessors.push_back(accessor);
    // Callers keep this index, not a reference: a later call may reallocate the accessor list.
    return static_cast<int>(model.accessors.size() - 1);
}

}  // namespace

std::vector<std::uint8_t> WriteModulesGlb(const std::vector<ModuleMesh>& modules, std::string& error) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "tarn_assetgen";
    model.buffers.resize(1);

    // Joint nodes, parents first, each with its bind offset.
    for (const auto& bone : kHumanoidBones) {
        // Bone i becomes node i because the bones are added before the module nodes. The child
        // links and the skin's joint list rely on that.
        tinygltf::Node node;
        node.name = std::string(bone.name);
        node.translation = {bone.x, bone.y, bone.z};
        model.nodes.push_back(node);
    }
    for (std::size_t i = 0; i < kHumanoidBones.size(); ++i)
        if (kHumanoidBones[i].parent >= 0)
            model.nodes[static_cast<std::size_t>(kHumanoidBones[i].parent)].children.push_back(
                static_cast<int>(i));

    // Bind rotations are identity, so an inverse bind matrix is a translation.
    std::vector<float> inverseBinds;
    for (std::size_t i = 0; i < kHumanoidBones.size(); ++i) {
        const glm::vec3 p = BoneModelPosition(static_cast<int>(i));
        // Matrices are column-major, so the translation sits in the last four values: a bone at
        // (0, 1, 0) ends in 0, -1, 0, 1.
        const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -p.x, -p.y, -p.z, 1};
        inverseBinds.insert(inverseBinds.end(), m, m + 16);
    }
    tinygltf::Skin skin;
    skin.name = "Humanoid";
    skin.skeleton = 0;
    // An identity list, so a bone index stored in a mesh can be used directly as the glTF joint
    // index.
    for (std::size_t i = 0; i < kHumanoidBones.size(); ++i) skin.joints.push_back(static_cast<int>(i));
    skin.inverseBindMatrices =
        AddAccessor(model, inverseBinds.data(), inverseBinds.size() * sizeof(float),
                    TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, kHumanoidBones.size(), 0);
    model.skins.push_back(skin);

    tinygltf::Scene scene;
    // The other bones are reached through the children of node 0, so the root alone is listed.
    scene.nodes.push_back(0);
    for (const ModuleMesh& m : modules) {
        const std::size_t n = m.positions.size();
        // glTF stores joints and weights in fours. A vertex here follows one bone, so the first
        // slot gets weight 1 and the other three stay 0.
        std::vector<std::uint16_t> joints(n * 4, 0);
        std::vector<float> weights(n * 4, 0.0f);
        for (std::size_t v = 0; v < n; ++v) {
            joints[v * 4] = m.joints[v];
            weights[v * 4] = 1.0f;
        }
        tinygltf::Primitive prim;
        prim.mode = TINYGLTF_MODE_TRIANGLES;
        prim.attributes["POSITION"] =
            AddAccessor(model, m.positions.data(), n * sizeof(glm::vec3), TINYGLTF_COMPONENT_TYPE_FLOAT,
                        TINYGLTF_TYPE_VEC3, n, TINYGLTF_TARGET_ARRAY_BUFFER);
        {
            // glTF requires minimum and maximum on position accessors. An empty mesh gets zeros,
            // as there is no first position to start from.
            glm::vec3 lo = m.positions.empty() ? glm::vec3(0) : m.positions[0], hi = lo;
            for (const auto& p : m.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
            auto& acc = model.accessors[static_cast<std::size_t>(prim.attributes["POSITION"])];
            acc.minValues = {lo.x, lo.y, lo.z};
            acc.maxValues = {hi.x, hi.y, hi.z};
        }
        prim.attributes["NORMAL"] =
            AddAccessor(model, m.normals.data(), n * sizeof(glm::vec3), TINYGLTF_COMPONENT_TYPE_FLOAT,
                        TINYGLTF_TYPE_VEC3, n, TINYGLTF_TARGET_ARRAY_BUFFER);
        prim.attributes["TEXCOORD_0"] =
            AddAccessor(model, m.uvs.data(), n * sizeof(glm::vec2), TINYGLTF_COMPONENT_TYPE_FLOAT,
                        TINYGLTF_TYPE_VEC2, n, TINYGLTF_TARGET_ARRAY_BUFFER);
        prim.attributes["JOINTS_0"] = AddAccessor(model, joints.data(), joints.size() * sizeof(std::uint16_t),
                                                  TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4,
                                                  n, TINYGLTF_TARGET_ARRAY_BUFFER);
        prim.attributes["WEIGHTS_0"] =
            AddAccessor(model, weights.data(), weights.size() * sizeof(float), TINYGLTF_COMPONENT_TYPE_FLOAT,
                        TINYGLTF_TYPE_VEC4, n, TINYGLTF_TARGET_ARRAY_BUFFER);
        // The colour region of each vertex, an application attribute.
        prim.attributes["_REGION"] =
            AddAccessor(model, m.regions.data(), n, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                        TINYGLTF_TYPE_SCALAR, n, TINYGLTF_TARGET_ARRAY_BUFFER);
        prim.indices = AddAccessor(model, m.indices.data(), m.indices.size() * sizeof(std::uint32_t),
                                   TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                                   m.indices.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        tinygltf::Mesh mesh;
        mesh.name = m.name;
        mesh.primitives.push_back(prim);
        model.meshes.push_back(mesh);

        // Module nodes go directly into the scene and not under a bone; the shared skin is what
        // ties them to the skeleton.
        tinygltf::Node node;
        node.name = m.name;
        node.mesh = static_cast<int>(model.meshes.size() - 1);
        node.skin = 0;
        model.nodes.push_back(node);
        scene.nodes.push_back(static_cast<int>(model.nodes.size() - 1));
    }
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    std::ostringstream out;
    tinygltf::TinyGLTF gltf;
    // The two flags turn pretty printing off and binary output on, so the JSON and the buffer end
    // up in one GLB stream.
    if (!gltf.WriteGltfSceneToStream(&model, out, false, true)) {
        error = "could not write the rig's glTF";
        return {};
    }
    const std::string bytes = out.str();
    return {bytes.begin(), bytes.end()};
}

ordered_json BuildRigTemplate(const RigBundleSpec& spec, const std::vector<ModuleMesh>& modules) {
    auto object = [](const std::string& name, glm::vec3 position, bool active) {
        ordered_json o;
        o["name"] = name;
        o["active"] = active;
        o["transform"] = {{"position", {{"x", position.x}, {"y", position.y}, {"z", position.z}}}};
        o["components"] = ordered_json::array();
        o["children"] = ordered_json::array();
        return o;
    };
    // Bones as nested objects, parents first.
    std::vector<ordered_json> bones;
    for (const auto& bone : kHumanoidBones)
        bones.push_back(object(std::string(bone.name), {bone.x, bone.y, bone.z}, true));
    // Inserting copies the child by value, so a bone must have all its own children before it goes
    // into its parent. Walking from the last bone down ensures this as long as parents have lower
    // indices. Inserting at the front restores the table's order: if bones 2 and 5 share a parent,
    // 5 goes in first and 2 lands before it. Bone 0 is left out because it has no parent.
    for (int i = static_cast<int>(kHumanoidBones.size()) - 1; i > 0; --i) {
        auto& parent = bones[static_cast<std::size_t>(kHumanoidBones[static_cast<std::size_t>(i)].parent)];
        parent["children"].insert(parent["children"].begin(), bones[static_cast<std::size_t>(i)]);
    }

    ordered_json rig = object("VidAdur_Rig", {0, 0, 0}, true);
    rig["components"].push_back({{"type", "TARN.DudAzezi.VidAdurAvatar"}});
    rig["components"].push_back(
        {{"type", "TARN.DudAzezi.RigMeshBinder"},
         {"fields", {{"meshBundle", spec.bundleName}, {"meshAsset", kRigMeshAsset}}}});
    // By now bones[0] holds the whole skeleton.
    rig["children"].push_back(bones[0]);
    for (const ModuleMesh& m : modules) {
        // The template shows the first module of each type.
        const bool first = m.name.size() > 3 && m.name.compare(m.name.size() - 3, 3, "_01") == 0;
        // The object has the same name as the module's mesh and node in the glTF, so the two can
        // be matched. Topper_01 starts active; Topper_11 does not, since its last three characters
        // are _11.
        ordered_json module = object(m.name, {0, 0, 0}, first);
        module["components"].push_back({{"type", "SkinnedMeshRenderer"}, {"enabled", first}});
        rig["children"].push_back(module);
    }

    ordered_json root = object(spec.objectName, {0, 0, 0}, true);
    root["children"].push_back(rig);
    return root;
}

bool WriteRigBundle(const std::filesystem::path& folder, const RigBundleSpec& spec, std::string& error) {
    // Both outputs are made from this one list, which keeps their names and order in step.
    const std::vector<ModuleMesh> modules = BuildAllModules(spec.lowDetail);
    std::vector<std::uint8_t> glb = WriteModulesGlb(modules, error);
    // WriteModulesGlb has already filled in the error when it returns nothing.
    if (glb.empty()) return false;
    Engine::Bundles::AssetBundleWriter writer(spec.bundleName);
    // The chain stops at the first step that fails, and the message is then taken from the writer.
    // glb is moved into the bundle and must not be used afterwards.
    if (!writer.AddText(spec.assetName, "template", BuildRigTemplate(spec, modules).dump(),
                        "templates/" + spec.assetName + ".json") ||
        !writer.AddAsset(kRigMeshAsset, "model", std::move(glb), std::string("models/") + kRigMeshAsset) ||
        !writer.Write(folder / (spec.bundleName + ".assetBundle"))) {
        error = spec.bundleName + ": " + writer.Error();
        return false;
    }
    return true;
}

}  // namespace TARN::AssetGen
