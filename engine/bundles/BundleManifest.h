#pragma once
// The table of contents of an asset bundle: "manifest.json" at the root of
// the zip, naming the bundle and listing its assets in order.
//
//   {"name": "tarn_general",
//    "assets": [{"name": "arena", "type": "template", "path": "templates/arena.json"}, ...]}
//
// Bundles arrive from the network, so every name and path is checked before
// it is used: relative, "/"-separated, no "." or ".." parts, no empty parts,
// no back-slashes, colons or control characters. Asset names are compared
// without letter case (the game asks for them in lower case); two assets
// whose names differ only in case cannot share a bundle.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Bundles {

struct BundleAsset {
    std::string name;  // what the game asks for
    std::string type;  // free text for the loader: "template", "mesh", "texture", ...
    std::string path;  // entry inside the zip
};

struct BundleManifest {
    static constexpr const char* kFileName = "manifest.json";

    std::string name;
    std::vector<BundleAsset> assets;  // in the order the packer added them

    // Compact JSON with the members in the order shown above.
    std::string ToJson() const;
    // None, with the reason in `error`, for text that is not a manifest or
    // holds an unsafe or repeated name or path.
    static std::optional<BundleManifest> FromJson(std::string_view text, std::string& error);

    // The asset of that name (any letter case), or null.
    const BundleAsset* Find(std::string_view assetName) const;
};

// True for a relative "/"-separated entry name that cannot leave the bundle.
bool IsSafeEntryName(std::string_view name);

// ASCII comparison without letter case, the rule for asset names.
bool SameAssetName(std::string_view a, std::string_view b);

}  // namespace Engine::Bundles
