/*
 * Resolves font names to loaded assets through a manifest that is parsed once and cached. Get
 * looks in the loaded assets, then in the names that failed, and only then searches the manifest,
 * builds a description and calls FontAsset::Load. Both outcomes are remembered, so a name is
 * loaded or reported once until Clear. All functions share the one State behind S(), which has no
 * lock.
 */
#include "engine/text/FontLibrary.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "engine/base/Log.h"
#include "engine/kernel/ContentRoot.h"

namespace Engine::Typesetting {
namespace {

// A name is in at most one of `assets` and `failed`. An empty `manifest` means not read yet.
struct State {
    std::optional<std::filesystem::path> folder;
    std::map<std::string, std::shared_ptr<FontAsset>, std::less<>> assets;
    std::set<std::string, std::less<>> failed;
    std::optional<nlohmann::json> manifest;
};

State& S() {
    static State s;
    return s;
}

const nlohmann::json& Manifest() {
    State& s = S();
    if (!s.manifest) {
        const auto path = FontLibrary::GetFolder() / "Fonts.json";
        std::ifstream in(path);
        // With exceptions off, a syntax error or a file that did not open gives a discarded value,
        // which the next test catches.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (!in || j.is_discarded() || !j.contains("fonts") || !j["fonts"].is_array()) {
            Log::Error("Font manifest '" + path.string() + "' is missing or unreadable");
            j = nlohmann::json{{"fonts", nlohmann::json::array()}};
        }
        s.manifest = std::move(j);
    }
    return *s.manifest;
}

// A file named by the manifest: a plain name inside the fonts folder.
std::string FontPath(const nlohmann::json& entry, const char* key) {
    if (!entry.contains(key) || !entry[key].is_string()) return {};
    const std::string file = entry[key].get<std::string>();
    if (file.empty() || file.find('/') != std::string::npos || file.find('\\') != std::string::npos ||
        file == "." || file == "..") {
        Log::Error("Font file name '" + file + "' is not a plain file name");
        return {};
    }
    return (FontLibrary::GetFolder() / file).string();
}

}  // namespace

std::shared_ptr<FontAsset> FontLibrary::Get(std::string_view name) {
    State& s = S();
    if (auto it = s.assets.find(name); it != s.assets.end()) return it->second;
    if (s.failed.contains(name)) return nullptr;
    for (const auto& entry : Manifest()["fonts"]) {
        if (!entry.is_object() || entry.value("name", std::string()) != name) continue;
        FontAssetDescription d;
        d.primary = FontPath(entry, "file");
        d.bold = FontPath(entry, "bold");
        d.italic = FontPath(entry, "italic");
        d.boldItalic = FontPath(entry, "boldItalic");
        if (entry.contains("fallbacks") && entry["fallbacks"].is_array()) {
            for (const auto& f : entry["fallbacks"]) {
                // Wraps the bare string in an object so that FontPath applies the same checks to
                // it; a rejected fallback is skipped and the others keep their order.
                const nlohmann::json one{{"f", f}};
                const std::string path = FontPath(one, "f");
                if (!path.empty()) d.fallbacks.push_back(path);
            }
        }
        if (auto asset = d.primary.empty() ? nullptr : FontAsset::Load(std::string(name), d)) {
            s.assets.emplace(std::string(name), asset);
            return asset;
        }
        // Only the first entry of a name counts; a later duplicate is not tried when this one
        // fails.
        break;
    }
    Log::Error("Font asset '" + std::string(name) + "' is not available");
    s.failed.emplace(name);
    return nullptr;
}

void FontLibrary::Register(std::shared_ptr<FontAsset> asset) {
    if (!asset) return;
    S().failed.erase(asset->GetName());
    S().assets[asset->GetName()] = std::move(asset);
}

std::vector<std::string> FontLibrary::ListedNames() {
    std::vector<std::string> names;
    for (const auto& entry : Manifest()["fonts"])
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
            names.push_back(entry["name"]);
    return names;
}

void FontLibrary::SetFolder(std::filesystem::path folder) {
    Clear();
    S().folder = std::move(folder);
}

std::filesystem::path FontLibrary::GetFolder() {
    const State& s = S();
    return s.folder ? *s.folder : PackagedContentRoot() / "Fonts";
}

// Drops registered assets as well, but keeps the folder. Assets still held elsewhere live on
// through their shared pointers.
void FontLibrary::Clear() {
    State& s = S();
    s.assets.clear();
    s.failed.clear();
    s.manifest.reset();
}

}  // namespace Engine::Typesetting
