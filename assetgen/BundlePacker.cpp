/*
 * Fills one folder with asset bundles, each file named after its bundle plus a shared extension.
 * WriteAll walks a fixed table, sends the two rig entries to WriteRigBundle and the rest to
 * WritePlaceholderBundle, then adds one placeholder per arena id. Both paths report through the
 * same _error, and the first failure ends the run with the earlier bundles already written.
 */
#include "assetgen/BundlePacker.h"

#include <nlohmann/json.hpp>

#include "assetgen/characters/RigBundleWriter.h"
#include "engine/bundles/AssetBundleWriter.h"

namespace TARN::AssetGen {
namespace {

// Names the game asks for; the rig names are those the character builder loads.
struct FixedBundle {
    const char* bundle;
    const char* asset;
    const char* object;
};
constexpr FixedBundle kFixedBundles[] = {
    {"tarn_general", "tarn_general", "TARN_General"},
    {"tarn_rig_prefab", "tarn_rig_prefab", "TARN_Rig_Prefab"},
    {"tarn_uirig_prefab", "tarn_uirig_prefab", "TARN_UIRig_Prefab"},
};
constexpr const char* kArenaPrefix = "arenaskin_";
constexpr const char* kExtension = ".assetBundle";

}  // namespace

BundlePacker::BundlePacker(std::filesystem::path bundlesFolder) : _folder(std::move(bundlesFolder)) {}

bool BundlePacker::WritePlaceholderBundle(const std::string& bundleName, const std::string& assetName,
                                          const std::string& objectName) {
    nlohmann::ordered_json tree;
    tree["name"] = objectName;
    tree["components"] = nlohmann::ordered_json::array();
    tree["children"] = nlohmann::ordered_json::array();

    Engine::Bundles::AssetBundleWriter writer(bundleName);
    // The || stops at the first step that fails, so no file is written when the template can't be
    // added.
    if (!writer.AddText(assetName, "template", tree.dump(2), "templates/" + assetName + ".json") ||
        !writer.Write(_folder / (bundleName + kExtension))) {
        _error = bundleName + ": " + writer.Error();
        return false;
    }
    return true;
}

bool BundlePacker::WriteAll(const std::vector<std::string>& arenaSkinIds) {
    for (const auto& fixed : kFixedBundles) {
        // The two rigs carry the generated character content.
        const std::string bundle = fixed.bundle;
        if (bundle == "tarn_rig_prefab" || bundle == "tarn_uirig_prefab") {
            // Apart from the names, the two rigs differ only in the last field: true for
            // tarn_rig_prefab, false for tarn_uirig_prefab.
            const RigBundleSpec spec{bundle, fixed.asset, fixed.object, bundle == "tarn_rig_prefab"};
            if (!WriteRigBundle(_folder, spec, _error)) return false;
            continue;
        }
        if (!WritePlaceholderBundle(fixed.bundle, fixed.asset, fixed.object)) return false;
    }
    for (const auto& id : arenaSkinIds) {
        // Id "ice" gives bundle and asset "arenaskin_ice", object "ArenaSkin_ice" and file
        // "arenaskin_ice.assetBundle".
        const std::string name = kArenaPrefix + id;
        if (!WritePlaceholderBundle(name, name, "ArenaSkin_" + id)) return false;
    }
    return true;
}

}  // namespace TARN::AssetGen
