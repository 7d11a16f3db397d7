#pragma once
// The rig's clips and skeleton, read once per file from the packaged
// content ("Animations/Character_Rig.gltf", written by assetgen) and kept for
// the life of the process: clips are shared read-only by every animator, and
// the animators' clip lists hold them by weak handle.
//
// The file is glTF 2.0 with an embedded buffer: the node tree is the
// skeleton, each animation a clip named after it; per animation, `extras`
// carries "loop", "inPlace" and "events" ({"name", "time"}).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Skeleton.h"

namespace TARN::DudAzezi {

struct ClipSet {
    std::shared_ptr<const Engine::Skeleton> skeleton;
    std::vector<std::shared_ptr<const Engine::AnimationClip>> clips;

    // The clip named exactly `name`, or null.
    std::shared_ptr<const Engine::AnimationClip> Find(std::string_view name) const;
};

class ClipLibrary {
public:
    static constexpr const char* kDefaultRigFile = "Animations/Character_Rig.gltf";

    // The clips of the file at `path` (relative paths from the packaged
    // content root), read on first use. A file that is missing or cannot be
    // read gives an empty set, with one error logged per path.
    static const ClipSet& Load(const std::filesystem::path& path = kDefaultRigFile);
    // Parses glTF text; throws std::runtime_error on malformed content.
    static ClipSet Parse(const std::string& gltfText);
};

}  // namespace TARN::DudAzezi
