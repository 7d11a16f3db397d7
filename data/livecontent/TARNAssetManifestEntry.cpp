/*
 * Builds manifest entries from backend records, checks them, converts them to and from JSON, and
 * decides whether a cached file must be fetched again. FromSkill and FromBundle copy the fields as
 * received; RefusalReason is the separate step that validates them. Digests are compared without
 * regard to letter case. The JSON reader tolerates missing or mistyped members but rejects a text
 * of the wrong overall shape.
 */
#include "data/livecontent/TARNAssetManifestEntry.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "core/util/FileUtil.h"
#include "data/backend/api/models/DownloadableContentResult.h"
#include "data/backend/api/models/SkillResult.h"
#include "data/livecontent/ContentIds.h"
#include "engine/crypto/Sha256.h"

namespace TARN::LiveContent {
namespace {

// Accepts both letter cases, in step with SameChecksum, so an upper-case digest from a server
// passes.
bool IsHexSha256(std::string_view text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

bool IsHttpUrl(std::string_view url) {
    return (url.rfind("http://", 0) == 0 && url.size() > 7) || (url.rfind("https://", 0) == 0 && url.size() > 8);
}

}  // namespace

bool TARNAssetManifestEntry::RequiresDownload(const TARNAssetManifestEntry* localEntry,
                                              const TARNAssetManifestEntry& remoteEntry, const std::string& filePath) {
    // The cheap tests come first and hashing the whole file last. An unreadable file hashes to "",
    // whose length differs from that of a 64-digit checksum, so it is fetched again.
    if (!localEntry) return true;
    if (!SameChecksum(localEntry->checksum, remoteEntry.checksum)) return true;
    if (!QEL::Core::Util::FileUtil::FileExists(filePath)) return true;
    return !SameChecksum(GetFileChecksum(filePath), remoteEntry.checksum);
}

bool TARNAssetManifestEntry::SameChecksum(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // std::tolower is undefined for negative values other than EOF, hence the casts to unsigned
    // char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string TARNAssetManifestEntry::GetFileChecksum(const std::string& file) {
    return Engine::Crypto::Sha256HexOfFile(file).value_or("");
}

std::optional<TARNAssetManifestEntry> TARNAssetManifestEntry::FromSkill(const SkillResult& skillResult) {
    if (!skillResult.levels || !skillResult.levels->level1) return std::nullopt;
    const SkillLevel& level = *skillResult.levels->level1;
    return TARNAssetManifestEntry{level.checksum, skillResult.id, level.path, level.size};
}

TARNAssetManifestEntry TARNAssetManifestEntry::FromBundle(const DownloadableContentResult& dlcResult) {
    return TARNAssetManifestEntry{dlcResult.checksum, dlcResult.id, dlcResult.path, dlcResult.size};
}

std::string TARNAssetManifestEntry::RefusalReason() const {
    if (!IsSafeContentId(id)) return "the id is not a plain file name";
    if (!IsHttpUrl(path)) return "the download path is not an http(s) URL";
    if (size < 0) return "the size is negative";
    if (!IsHexSha256(checksum)) return "the checksum is not a hex SHA-256";
    return {};
}

std::string ManifestToJson(const TARNAssetManifest& entries) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& e : entries) {
        nlohmann::ordered_json o;
        o["checksum"] = e.checksum;
        o["id"] = e.id;
        o["path"] = e.path;
        o["size"] = e.size;
        array.push_back(std::move(o));
    }
    // The replace handler substitutes invalid UTF-8; the default handler would throw on it. Indent
    // -1 keeps the text on one line.
    return array.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<TARNAssetManifest> ManifestFromJson(std::string_view text, std::string& error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // that the next test catches.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        error = "not a JSON array";
        return std::nullopt;
    }
    TARNAssetManifest entries;
    for (const auto& item : json) {
        if (!item.is_object()) {
            error = "an entry is not an object";
            return std::nullopt;
        }
        TARNAssetManifestEntry e;
        // A member that is absent or not a string leaves its field empty, and the entry is still
        // listed. RefusalReason refuses an empty path or checksum.
        auto text_of = [&](const char* key, std::string& out) {
            if (auto it = item.find(key); it != item.end() && it->is_string()) out = it->get<std::string>();
        };
        text_of("checksum", e.checksum);
        text_of("id", e.id);
        text_of("path", e.path);
        if (auto it = item.find("size"); it != item.end() && it->is_number_integer()) e.size = it->get<std::int64_t>();
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace TARN::LiveContent
