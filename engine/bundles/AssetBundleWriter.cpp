/*
 * Gathers assets in memory and writes them to a zip whose first entry is the manifest. Adding
 * checks a name and path against those already held, then appends to two lists that share an
 * index: the manifest's assets and their bytes. Write only reads these lists, and a step that
 * fails leaves its reason in _error.
 */
#include "engine/bundles/AssetBundleWriter.h"

#include <zip.h>

#include <system_error>

namespace Engine::Bundles {

AssetBundleWriter::AssetBundleWriter(std::string bundleName) {
    _manifest.name = std::move(bundleName);
}

bool AssetBundleWriter::AddAsset(std::string name, std::string type, std::vector<std::uint8_t> bytes,
                                 std::string path) {
    if (path.empty()) path = name;
    if (!IsSafeEntryName(name) || !IsSafeEntryName(path) || path == BundleManifest::kFileName) {
        _error = "unsafe asset name or path: \"" + name + "\" at \"" + path + "\"";
        return false;
    }
    for (const auto& asset : _manifest.assets) {
        if (SameAssetName(asset.name, name) || asset.path == path) {
            _error = "asset \"" + name + "\" at \"" + path + "\" clashes with \"" + asset.name + "\"";
            return false;
        }
    }
    // Both lists must grow together: Write stores _contents[i] under the path of assets[i].
    _manifest.assets.push_back({std::move(name), std::move(type), std::move(path)});
    _contents.push_back(std::move(bytes));
    return true;
}

bool AssetBundleWriter::AddText(std::string name, std::string type, std::string_view text, std::string path) {
    return AddAsset(std::move(name), std::move(type), std::vector<std::uint8_t>(text.begin(), text.end()),
                    std::move(path));
}

bool AssetBundleWriter::Write(const std::filesystem::path& path) {
    std::error_code ec;
    // With ec a file-system error does not throw here; a folder that could not be made shows up as
    // a libzip failure below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);

    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        _error = path.string() + ": " + zip_error_strerror(&error);
        zip_error_fini(&error);
        return false;
    }
    // libzip reads the buffers only in zip_close, so they must outlive it:
    // the manifest text lives here, the contents in the writer.
    const std::string manifestText = _manifest.ToJson();
    auto add = [&](const std::string& entry, const void* data, std::size_t size) {
        // The final 0 leaves the buffer with its owner, so libzip does not free it.
        zip_source_t* source = zip_source_buffer(zip, data, size, 0);
        if (!source) return false;
        if (zip_file_add(zip, entry.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the source only on success; after a failure it is still ours
            // to free.
            zip_source_free(source);
            return false;
        }
        return true;
    };
    bool ok = add(BundleManifest::kFileName, manifestText.data(), manifestText.size());
    for (std::size_t i = 0; ok && i < _contents.size(); ++i) {
        ok = add(_manifest.assets[i].path, _contents[i].data(), _contents[i].size());
    }
    if (!ok) {
        // The text belongs to the archive, so it is copied before the discard.
        _error = path.string() + ": " + zip_strerror(zip);
        zip_discard(zip);
        return false;
    }
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    if (zip_close(zip) != 0) {
        _error = path.string() + ": " + zip_strerror(zip);
        zip_discard(zip);
        return false;
    }
    return true;
}

}  // namespace Engine::Bundles
