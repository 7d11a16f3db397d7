/*
 * Turns a bundle's table of contents into JSON and back, and holds the rules for names that the
 * reader and the writer of bundles share. Parsing stops at the first problem, puts the reason in
 * the error text and returns none, so a caller gets a whole manifest or nothing. Each asset goes
 * through the name check and then a search among those accepted before it.
 */
#include "engine/bundles/BundleManifest.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace Engine::Bundles {

bool IsSafeEntryName(std::string_view name) {
    if (name.empty()) return false;
    // Bytes are read as unsigned so that those from 128 up, as in UTF-8 names, are not taken for
    // control characters.
    for (unsigned char c : name) {
        if (c < 32 || c == 127 || c == '\\' || c == ':') return false;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = name.find('/', start);
        const std::string_view part = name.substr(start, end == std::string_view::npos ? end : end - start);
        // An empty part also catches a leading "/" (absolute) and "a//b".
        if (part.empty() || part == "." || part == "..") return false;
        // This was the last part. "a/b" passes with "a" and "b", while "a/" has an empty last part
        // and is refused above.
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

bool SameAssetName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string BundleManifest::ToJson() const {
    // ordered_json keeps members in insertion order; the plain json type would sort them by key.
    nlohmann::ordered_json assetList = nlohmann::ordered_json::array();
    for (const auto& asset : assets) {
        assetList.push_back({{"name", asset.name}, {"type", asset.type}, {"path", asset.path}});
    }
    nlohmann::ordered_json json;
    json["name"] = name;
    json["assets"] = std::move(assetList);
    return json.dump();
}

std::optional<BundleManifest> BundleManifest::FromJson(std::string_view text, std::string& error) {
    // The false turns exceptions off, so broken text comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "manifest is not a JSON object";
        return std::nullopt;
    }
    BundleManifest manifest;
    // The contains test must come first: operator[] on a const object is undefined for a missing
    // key.
    if (!json.contains("name") || !json["name"].is_string()) {
        error = "manifest has no \"name\"";
        return std::nullopt;
    }
    manifest.name = json["name"].get<std::string>();
    if (!json.contains("assets") || !json["assets"].is_array()) {
        error = "manifest has no \"assets\" list";
        return std::nullopt;
    }
    for (const auto& item : json["assets"]) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
            !item.contains("path") || !item["path"].is_string()) {
            error = "manifest lists an asset without \"name\" or \"path\"";
            return std::nullopt;
        }
        BundleAsset asset;
        asset.name = item["name"].get<std::string>();
        asset.path = item["path"].get<std::string>();
        // The type is optional; when it is absent or not a string it stays empty.
        if (item.contains("type") && item["type"].is_string()) asset.type = item["type"].get<std::string>();
        if (!IsSafeEntryName(asset.name) || !IsSafeEntryName(asset.path) || asset.path == kFileName) {
            error = "manifest lists an unsafe asset name or path: \"" + asset.name + "\" at \"" + asset.path +
                    "\"";
            return std::nullopt;
        }
        if (manifest.Find(asset.name)) {
            error = "manifest lists the asset \"" + asset.name + "\" twice";
            return std::nullopt;
        }
        manifest.assets.push_back(std::move(asset));
    }
    return manifest;
}

// Scans in list order. The pointer leads into assets and is good only until that list changes or
// the manifest goes away.
const BundleAsset* BundleManifest::Find(std::string_view assetName) const {
    for (const auto& asset : assets) {
        if (SameAssetName(asset.name, assetName)) return &asset;
    }
    return nullptr;
}

}  // namespace Engine::Bundles
