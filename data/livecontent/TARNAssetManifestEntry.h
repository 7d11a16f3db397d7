#pragma once
// One downloadable file as a manifest lists it, and the rules that decide
// whether the cached copy is still good. A local manifest file
// ("skillsManifest.json", "bundlesManifest.json") is a compact JSON array of
// these, members in the order "checksum", "id", "path", "size".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TARN {
struct SkillResult;
struct DownloadableContentResult;
}  // namespace TARN

namespace TARN::LiveContent {

struct TARNAssetManifestEntry {
    std::string checksum;   // SHA-256 of the file: 64 lower-case hex digits
    std::string id;         // skill id or bundle id
    std::string path;       // download URL
    std::int64_t size = 0;  // bytes

    friend bool operator==(const TARNAssetManifestEntry&, const TARNAssetManifestEntry&) = default;

    // True when there is no local entry, the checksums differ, the file is
    // missing, or the file's own hash differs from the remote checksum. The
    // last test reads the whole file every time, which is what catches a
    // file cut short or edited behind the manifest's back.
    static bool RequiresDownload(const TARNAssetManifestEntry* localEntry, const TARNAssetManifestEntry& remoteEntry,
                                 const std::string& filePath);

    // Lower-case hex SHA-256 of the file; "" when it cannot be read.
    static std::string GetFileChecksum(const std::string& file);
    // Hex digests compared without regard to letter case: a server may send
    // either, and the file's own digest is lower-case.
    static bool SameChecksum(std::string_view a, std::string_view b);

    // The entry of a skill's model (its first level; only that level has a
    // file). None when the skill has no first level.
    static std::optional<TARNAssetManifestEntry> FromSkill(const SkillResult& skillResult);
    static TARNAssetManifestEntry FromBundle(const DownloadableContentResult& dlcResult);

    // Why the entry cannot be downloaded safely ("" when it can): an id that
    // is not a plain file name, a URL that is not http(s), a negative size,
    // a checksum that is not 64 lower-case hex digits (it could never
    // verify).
    std::string RefusalReason() const;
};

using TARNAssetManifest = std::vector<TARNAssetManifestEntry>;

// Compact JSON array text of the entries.
std::string ManifestToJson(const TARNAssetManifest& entries);
// None, with the reason in `error`, when the text is not an array of
// objects. Members an entry lacks keep their defaults; others are ignored.
std::optional<TARNAssetManifest> ManifestFromJson(std::string_view text, std::string& error);

}  // namespace TARN::LiveContent
