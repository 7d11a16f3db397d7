#pragma once
// Builds an asset bundle: collects assets in memory, then writes the zip
// with its "manifest.json" in one go. Used by the build-time packer and by
// tests; the game itself only reads bundles.
#include "engine/bundles/BundleManifest.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Bundles {

class AssetBundleWriter {
public:
    explicit AssetBundleWriter(std::string bundleName);

    // Adds one asset stored at `path` inside the zip (the name when empty).
    // False, with the reason in Error(), for an unsafe name or path, a name
    // already used (in any letter case) or a path already used.
    bool AddAsset(std::string name, std::string type, std::vector<std::uint8_t> bytes, std::string path = {});
    bool AddText(std::string name, std::string type, std::string_view text, std::string path = {});

    // Writes the bundle, replacing `path` only once the whole zip is written
    // (libzip writes a temporary file and renames it). Parent folders are
    // created. False, with the reason in Error(), when writing fails.
    bool Write(const std::filesystem::path& path);

    const BundleManifest& Manifest() const { return _manifest; }
    const std::string& Error() const { return _error; }

private:
    BundleManifest _manifest;
    std::vector<std::vector<std::uint8_t>> _contents;  // parallel to _manifest.assets
    std::string _error;
};

}  // namespace Engine::Bundles
