#pragma once
// An opened asset bundle: a zip file with "manifest.json" and the asset
// files it lists (templates, meshes, textures, anything as bytes). The file
// stays open while the bundle is loaded and assets are read from it on
// demand, so opening a large bundle costs only its table of contents.
//
// Opening checks the zip's structure, the manifest and that every listed
// asset is present; a bundle that opens is complete. Main thread only.
#include "engine/bundles/BundleManifest.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Bundles {

class AssetBundle;

struct AssetBundleLoad {
    std::unique_ptr<AssetBundle> bundle;  // null when opening failed
    std::string error;                    // "<path>: <reason>" when it failed

    explicit operator bool() const { return bundle != nullptr; }
};

class AssetBundle {
public:
    static AssetBundleLoad LoadFromFile(const std::filesystem::path& path);

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& Name() const { return _manifest.name; }
    const std::filesystem::path& Path() const { return _path; }
    const BundleManifest& Manifest() const { return _manifest; }
    bool IsLoaded() const { return _zip != nullptr; }

    // Asset names compare without letter case; all of these answer "no"
    // once the bundle is unloaded.
    bool Contains(std::string_view name) const;
    // In manifest order, so the first is the bundle's main asset.
    std::vector<std::string> AssetNames() const;
    // None for an unknown name, an unloaded bundle or an entry that fails
    // its checksum; the last is logged as an error.
    std::optional<std::vector<std::uint8_t>> LoadAssetBytes(std::string_view name) const;
    std::optional<std::string> LoadAssetText(std::string_view name) const;

    // Closes the file. What was already loaded stays valid (it is copied out).
    void Unload();

private:
    AssetBundle(std::filesystem::path path, void* zip, BundleManifest manifest);

    std::filesystem::path _path;
    void* _zip;  // zip_t*, null once unloaded
    BundleManifest _manifest;
};

}  // namespace Engine::Bundles
