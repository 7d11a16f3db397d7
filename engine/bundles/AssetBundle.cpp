#include "engine/bundles/AssetBundle.h"

#include "engine/base/Log.h"

#include <zip.h>

#include <algorithm>

namespace Engine::Bundles {
namespace {

zip_t* Zip(void* zip) {
    return static_cast<zip_t*>(zip);
}

// A manifest is a few kilobytes; this only stops a hostile entry from
// making us allocate gigabytes before parsing fails.
constexpr zip_uint64_t kMaxManifestBytes = 16 * 1024 * 1024;
constexpr zip_uint64_t kMaxReserve = 64 * 1024 * 1024;
// No asset of a bundle comes near this; an entry that claims more is a
// zip bomb or a corrupt file, refused before a byte is inflated.
constexpr zip_uint64_t kMaxEntryBytes = 256 * 1024 * 1024;

// The entry's inflated size when it is known and sane; else the reason not.
std::optional<zip_uint64_t> CheckedEntrySize(const zip_stat_t& stat, const std::string& entry, std::string& error) {
    if (!(stat.valid & ZIP_STAT_SIZE)) {
        error = "\"" + entry + "\" does not declare its size";
        return std::nullopt;
    }
    if (stat.size > kMaxEntryBytes) {
        error = "\"" + entry + "\" would inflate to " + std::to_string(stat.size) + " bytes, more than the " +
                std::to_string(kMaxEntryBytes) + " an entry may have";
        return std::nullopt;
    }
    return stat.size;
}

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::optional<std::string> ReadEntry(zip_t* zip, const std::string& entry, std::string& error) {
    const zip_int64_t index = zip_name_locate(zip, entry.c_str(), 0);
    zip_stat_t stat;
    if (index < 0 || zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
        error = "no entry \"" + entry + "\"";
        return std::nullopt;
    }
    const auto size = CheckedEntrySize(stat, entry, error);
    if (!size) return std::nullopt;
    zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        error = "cannot open \"" + entry + "\": " + zip_strerror(zip);
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>(*size, kMaxReserve)));
    char block[64 * 1024];
    // Read to the end even when the size is known: libzip checks the CRC
    // only once the last byte has been read.
    while (true) {
        const zip_int64_t n = zip_fread(file, block, sizeof block);
        if (n < 0) {
            error = "cannot read \"" + entry + "\": " + zip_file_strerror(file);
            zip_fclose(file);
            return std::nullopt;
        }
        if (n == 0) break;
        // The declared size comes from the file itself: never inflate past it.
        if (bytes.size() + static_cast<std::size_t>(n) > *size) {
            error = "\"" + entry + "\" inflates past its declared size";
            zip_fclose(file);
            return std::nullopt;
        }
        bytes.append(block, static_cast<std::size_t>(n));
    }
    zip_fclose(file);
    return bytes;
}

}  // namespace

AssetBundle::AssetBundle(std::filesystem::path path, void* zip, BundleManifest manifest)
    : _path(std::move(path)), _zip(zip), _manifest(std::move(manifest)) {}

AssetBundle::~AssetBundle() {
    Unload();
}

AssetBundleLoad AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    AssetBundleLoad load;
    auto fail = [&](const std::string& reason) {
        load.error = path.string() + ": " + reason;
        return std::move(load);
    };

    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) return fail(ZipErrorText(code));
    // Closed here on every early return; the bundle takes it over at the end.
    std::unique_ptr<zip_t, void (*)(zip_t*)> guard(zip, zip_discard);

    const zip_int64_t index = zip_name_locate(zip, BundleManifest::kFileName, 0);
    if (index < 0) return fail("no manifest.json in the bundle");
    zip_stat_t stat;
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxManifestBytes) {
        return fail("manifest.json is unreadable or too large");
    }
    std::string error;
    const auto manifestText = ReadEntry(zip, BundleManifest::kFileName, error);
    if (!manifestText) return fail(error);

    auto manifest = BundleManifest::FromJson(*manifestText, error);
    if (!manifest) return fail(error);
    for (const auto& asset : manifest->assets) {
        const zip_int64_t entry = zip_name_locate(zip, asset.path.c_str(), 0);
        if (entry < 0) {
            return fail("asset \"" + asset.name + "\" is missing its entry \"" + asset.path + "\"");
        }
        zip_stat_t entryStat;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(entry), 0, &entryStat) != 0)
            return fail("cannot read the size of \"" + asset.path + "\"");
        if (!CheckedEntrySize(entryStat, asset.path, error)) return fail(error);
    }

    load.bundle.reset(new AssetBundle(path, guard.release(), std::move(*manifest)));
    return load;
}

bool AssetBundle::Contains(std::string_view name) const {
    return IsLoaded() && _manifest.Find(name) != nullptr;
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    if (!IsLoaded()) return names;
    names.reserve(_manifest.assets.size());
    for (const auto& asset : _manifest.assets) names.push_back(asset.name);
    return names;
}

std::optional<std::string> AssetBundle::LoadAssetText(std::string_view name) const {
    if (!IsLoaded()) return std::nullopt;
    const BundleAsset* asset = _manifest.Find(name);
    if (!asset) return std::nullopt;
    std::string error;
    auto bytes = ReadEntry(Zip(_zip), asset->path, error);
    if (!bytes) Log::Error(_path.string() + ": " + error);
    return bytes;
}

std::optional<std::vector<std::uint8_t>> AssetBundle::LoadAssetBytes(std::string_view name) const {
    auto text = LoadAssetText(name);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

void AssetBundle::Unload() {
    if (_zip) zip_discard(Zip(_zip));
    _zip = nullptr;
}

}  // namespace Engine::Bundles
