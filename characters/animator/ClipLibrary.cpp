/*
 * Turns glTF text into a skeleton and a list of clips, and caches the result per path. Load guards
 * the cache with a mutex, reads the file and passes its text to Parse. Parse decodes the embedded
 * buffer first, since key times and values are read out of it, then builds the skeleton, then the
 * clips, whose tracks refer to bones by the names collected in the skeleton step. Parse reports
 * trouble by throwing; Load turns that into a log line and an empty set.
 */
#include "characters/animator/ClipLibrary.h"

#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/kernel/ContentRoot.h"

namespace TARN::DudAzezi {

namespace {

using nlohmann::json;

constexpr std::string_view kDataPrefix = "data:application/octet-stream;base64,";

struct Reader {
    const json& gltf;
    std::vector<std::uint8_t> buffer;

    // The floats of a float accessor, tightly packed.
    std::vector<float> Floats(int index, int components) const {
        // Lookups go through at(), so a missing key or an index past the end throws instead of
        // reading stray memory.
        const json& accessor = gltf.at("accessors").at(static_cast<std::size_t>(index));
        if (accessor.at("componentType").get<int>() != 5126)
            throw std::runtime_error("accessor is not float");
        const json& view = gltf.at("bufferViews").at(accessor.at("bufferView").get<std::size_t>());
        const std::size_t offset =
            view.value("byteOffset", std::size_t{0}) + accessor.value("byteOffset", std::size_t{0});
        // Counted in floats, not elements: 10 rotation keys with 4 components give 40 floats, so
        // 160 bytes must lie inside the buffer from offset on.
        const std::size_t count =
            accessor.at("count").get<std::size_t>() * static_cast<std::size_t>(components);
        if (offset + count * sizeof(float) > buffer.size())
            throw std::runtime_error("accessor outside the buffer");
        std::vector<float> values(count);
        // A copy rather than a cast pointer, because offset need not be aligned for float.
        std::memcpy(values.data(), buffer.data() + offset, count * sizeof(float));
        return values;
    }
};

glm::vec3 Vec3(const json& node, const char* key, glm::vec3 fallback) {
    if (!node.contains(key)) return fallback;
    const json& v = node.at(key);
    return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()};
}

}  // namespace

std::shared_ptr<const Engine::AnimationClip> ClipSet::Find(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip->GetName() == name) return clip;
    return nullptr;
}

ClipSet ClipLibrary::Parse(const std::string& gltfText) {
    const json gltf = json::parse(gltfText);
    Reader reader{gltf, {}};
    const std::string uri = gltf.at("buffers").at(0).at("uri").get<std::string>();
    if (!uri.starts_with(kDataPrefix)) throw std::runtime_error("only an embedded buffer is supported");
    auto bytes = Engine::Crypto::Base64Decode(std::string_view(uri).substr(kDataPrefix.size()));
    if (!bytes) throw std::runtime_error("buffer is not Base64");
    reader.buffer = std::move(*bytes);

    // Skeleton: nodes in parents-first order from the scene's roots.
    const json& nodes = gltf.at("nodes");
    // -1 marks a root: a node that no other node lists as a child.
    std::vector<int> parentOf(nodes.size(), -1);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (const json& child : nodes[i].value("children", json::array()))
            parentOf.at(child.get<std::size_t>()) = static_cast<int>(i);
    auto skeleton = std::make_shared<Engine::Skeleton>();
    std::vector<std::string> nodeNames(nodes.size());
    std::vector<std::size_t> order;
    // Roots go in first, then the list grows while it is being walked, so each node's children
    // land behind it. With node 0 owning 2 and node 2 owning 1, the order is 0, 2, 1.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (parentOf[i] < 0) order.push_back(i);
    for (std::size_t k = 0; k < order.size(); ++k)
        for (const json& child : nodes[order[k]].value("children", json::array()))
            order.push_back(child.get<std::size_t>());
    for (std::size_t i : order) {
        const json& node = nodes[i];
        nodeNames[i] = node.value("name", "Node" + std::to_string(i));
        Engine::BonePose bind;
        bind.position = Vec3(node, "translation", glm::vec3(0.0f));
        bind.scale = Vec3(node, "scale", glm::vec3(1.0f));
        if (node.contains("rotation")) {
            const json& r = node.at("rotation");
            // glTF stores x, y, z, w, while the glm::quat constructor takes w first.
            bind.rotation = glm::quat(r.at(3).get<float>(), r.at(0).get<float>(), r.at(1).get<float>(),
                                      r.at(2).get<float>());
        }
        // The parent was added in an earlier round, thanks to the order above, so FindBone can
        // look it up; file order would not ensure that.
        const int parent =
            parentOf[i] < 0 ? -1 : skeleton->FindBone(nodeNames[static_cast<std::size_t>(parentOf[i])]);
        skeleton->AddBone(nodeNames[i], parent, bind);
    }
    if (gltf.contains("extras") && gltf["extras"].contains("rootMotionBone")) {
        // A name that matches no bone is ignored and the skeleton keeps its own choice of root
        // motion bone.
        const int bone = skeleton->FindBone(gltf["extras"]["rootMotionBone"].get<std::string>());
        if (bone >= 0) skeleton->SetRootMotionBone(bone);
    }

    ClipSet set;
    set.skeleton = skeleton;
    for (const json& animation : gltf.value("animations", json::array())) {
        const json extras = animation.value("extras", json::object());
        const json& samplers = animation.at("samplers");
        // Keyed by bone name, so separate rotation, translation and scale channels of one node end
        // up in a single track.
        std::map<std::string, Engine::BoneTrack> tracks;
        float length = 0.0f;
        for (const json& channel : animation.at("channels")) {
            const json& sampler = samplers.at(channel.at("sampler").get<std::size_t>());
            const std::string& bone = nodeNames.at(channel.at("target").at("node").get<std::size_t>());
            const std::string path = channel.at("target").at("path").get<std::string>();
            const std::vector<float> times = reader.Floats(sampler.at("input").get<int>(), 1);
            // The clip is as long as its latest last key: channels ending at 1.2 and 1.5 seconds
            // give 1.5.
            if (!times.empty()) length = std::max(length, times.back());
            Engine::BoneTrack& track = tracks[bone];
            track.bone = bone;
            if (sampler.value("interpolation", "LINEAR") == "STEP")
                track.interpolation = Engine::KeyInterpolation::Step;
            if (path == "rotation") {
                const std::vector<float> q = reader.Floats(sampler.at("output").get<int>(), 4);
                for (std::size_t k = 0; k < times.size(); ++k)
                    track.rotationKeys.push_back(
                        {times[k], glm::quat(q[4 * k + 3], q[4 * k], q[4 * k + 1], q[4 * k + 2])});
            } else if (path == "translation" || path == "scale") {
                const std::vector<float> v = reader.Floats(sampler.at("output").get<int>(), 3);
                auto& keys = path == "translation" ? track.positionKeys : track.scaleKeys;
                for (std::size_t k = 0; k < times.size(); ++k)
                    keys.push_back({times[k], {v[3 * k], v[3 * k + 1], v[3 * k + 2]}});
            }
        }
        auto clip = std::make_shared<Engine::AnimationClip>(animation.value("name", std::string()), length,
                                                            extras.value("loop", false));
        clip->SetInPlace(extras.value("inPlace", false));
        for (auto& [bone, track] : tracks) clip->AddTrack(std::move(track));
        // An event time past the end is pulled back to the clip's length: 1.6 in a 1.5 second clip
        // becomes 1.5.
        for (const json& event : extras.value("events", json::array()))
            clip->AddEvent(event.at("name").get<std::string>(),
                           std::min(length, event.at("time").get<float>()));
        set.clips.push_back(std::move(clip));
    }
    return set;
}

const ClipSet& ClipLibrary::Load(const std::filesystem::path& path) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::unique_ptr<ClipSet>> cache;
    // Held through reading and parsing too, so two threads asking for the same path parse it once,
    // and the second waits for the finished set.
    std::lock_guard lock(mutex);
    auto& slot = cache[path];
    if (slot) return *slot;
    // The empty set goes into the cache before the file is opened, so a failed path is not tried
    // again and later calls return the same empty set.
    slot = std::make_unique<ClipSet>();
    const std::filesystem::path full = path.is_absolute() ? path : Engine::PackagedContentRoot() / path;
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        Engine::Log::Error("Character clips not found: " + full.string());
        return *slot;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        *slot = Parse(text.str());
    } catch (const std::exception& e) {
        Engine::Log::Error("Character clips unreadable: " + full.string() + ": " + e.what());
        *slot = ClipSet{};
    }
    return *slot;
}

}  // namespace TARN::DudAzezi
