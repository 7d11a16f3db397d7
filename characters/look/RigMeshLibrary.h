#pragma once
// The body-module meshes of a rig, read from the binary glTF its bundle
// carries (written by the content generator) and kept for the rest of the
// run: every avatar cloned from a rig shares the same meshes.
//
// Each glTF mesh becomes one SkinnedMesh named like the module ("Top_07");
// the colour region of each vertex comes from the "_REGION" attribute. All
// meshes share the rig's one skin, whose joints are named like the rig's
// bone objects.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class SkinnedMesh;
}

namespace TARN::DudAzezi {

struct RigMeshSet {
    std::map<std::string, std::shared_ptr<Engine::SkinnedMesh>, std::less<>> meshes;  // by module name
    std::vector<std::string> jointNames;  // bone i of every mesh is the bone object of this name
};

class RigMeshLibrary {
public:
    // The meshes of asset `assetName` in bundle `bundleName`, loaded once;
    // null (logged) when the bundle or asset is missing or the file is broken.
    static std::shared_ptr<const RigMeshSet> Get(const std::string& bundleName, const std::string& assetName);

    // Parses GLB bytes; null with `error` set when they are not a usable rig.
    static std::shared_ptr<RigMeshSet> FromGlb(std::span<const std::uint8_t> bytes, std::string& error);

    // Drops the cache (tests).
    static void Clear();
};

}  // namespace TARN::DudAzezi
