/*
 * Turns resource paths into objects. A path is normalized, its text is taken from the newest
 * provider that has it or else from the packaged folder, and the parsed JSON becomes a data asset
 * or a template tree. Load caches what it builds and may be re-entered while a resource's fields
 * are read, so g_loading records the paths still open. The folder searches list and sort paths,
 * drop those of the wrong kind, and pass the rest to Load, so they share its cache. The state is
 * in globals without locks, so calls must not overlap across threads.
 */
#include "engine/kernel/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/kernel/ContentRoot.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TemplateSerializer.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

namespace Engine {
namespace {

// Searched from the back, so that the provider added last wins. The shared pointer keeps a
// provider alive until RemoveProvider.
std::vector<std::shared_ptr<IResourceProvider>> g_providers;
// Keyed by normalized path and not owning: assets belong to g_assets, and templates are destroyed
// in UnloadAll. An object can be destroyed while its entry stays, which is why Load tests IsAlive
// before it returns one.
std::map<std::string, Object*, std::less<>> g_cache;
std::vector<std::unique_ptr<DataAsset>> g_assets;  // every asset made, cached or not
// Paths being loaded now, outermost first: a resource that names one of
// them (itself, or through others) would load for ever.
std::vector<std::string> g_loading;
// With 64 paths open, the next nested load throws. This stops long chains in which no path
// repeats, which the search for a repeated path cannot see.
constexpr std::size_t kMaxNestedLoads = 64;

// A reference loop or a chain too long among resources. It fails the
// outermost load, not only the inner one that saw it.
class ResourceChainError : public FieldError {
public:
    using FieldError::FieldError;
};

// With g_loading holding A and B and `last` being A, the result is "A -> B -> A".
std::string DescribeChain(const std::string& last) {
    std::string chain;
    for (const auto& p : g_loading) chain += p + " -> ";
    return chain + last;
}

// "Popups/Popup_Error" from "/Popups/Popup_Error.json"; empty when the path
// tries to leave the content folder.
std::string Normalize(std::string_view path) {
    std::string p(path);
    // Done first, so that the stripping of leading slashes and the split at '/' below also work on
    // paths written with backslashes.
    std::replace(p.begin(), p.end(), '\\', '/');
    while (!p.empty() && p.front() == '/') p.erase(0, 1);
    // One extension is removed, and only when something stands before it: "A.json" becomes "A",
    // while ".json" alone is kept.
    if (p.size() > 5 && p.compare(p.size() - 5, 5, ".json") == 0) p.resize(p.size() - 5);
    std::stringstream parts(p);
    std::string part;
    // Whole parts are compared, so "a/../b" is refused but a name such as "a..b" passes.
    while (std::getline(parts, part, '/'))
        if (part == "..") return {};
    return p;
}

// One of these keys at the top level is enough. KindSniffer::key repeats the same five names, and
// the two lists must change together, or a search and a load would disagree about a file.
bool LooksLikeTemplate(const Json& j) {
    return j.contains("components") || j.contains("children") || j.contains("transform") ||
           j.contains("roots") || j.contains("name");
}

// Template keys win: {"type": "X", "name": "Y"} is a template although it has a type.
bool LooksLikeAsset(const Json& j) {
    return j.contains("type") && j["type"].is_string() && !LooksLikeTemplate(j);
}

// Opens the file at its end so that tellg gives the size, and in binary mode so that this size
// equals the bytes read. An empty file yields an empty string, not nullopt.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    // tellg reports failure as -1, which must not reach the cast to an unsigned size.
    if (size < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    // Fails as well when fewer bytes arrive than were measured, so a partial text is never
    // returned.
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

// What a resource text is, found without building it: the top-level keys
// decide, and a template is known at its first template key.
struct TextKind {
    bool asset = false;  // LooksLikeAsset
    std::string type;    // the asset's type name
};

// Follows the parser's events and tracks only the nesting depth and the current top-level key;
// depth 1 means directly inside the outermost value. A handler that returns false ends the parse.
// Finish must run afterwards, because `kind.asset` is not set before it.
class KindSniffer : public nlohmann::json_sax<Json> {
public:
    TextKind kind;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t& value) override {
        // The depth test keeps a "type" inside a nested object from being taken for the asset's
        // type.
        if (_depth == 1 && _key == "type") {
            _typeIsString = true;
            kind.type = value;
        }
        return Value();
    }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        if (_depth == 0) _topIsObject = true;
        Open();
        return true;
    }
    bool key(string_t& key) override {
        // Nested keys are ignored, so a "name" inside "fields" does not make the file a template.
        if (_depth != 1) return true;
        _key = key;
        // Resets what an earlier "type" key set, so the last one counts: {"type": "A", "type": 5}
        // is not an asset.
        if (key == "type") _typeIsString = false;
        if (key == "components" || key == "children" || key == "transform" || key == "roots" || key == "name") {
            _template = true;
            return false;  // nothing further can make it an asset
        }
        return true;
    }
    bool end_object() override {
        Close();
        return true;
    }
    bool start_array(std::size_t) override {
        Open();
        return true;
    }
    bool end_array() override {
        Close();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        _broken = true;
        return false;
    }

    void Finish(bool parsed) {
        // A file that breaks after a good type name is no asset either, so a search skips
        // malformed text without an error. The type name is cleared whenever the answer is no.
        kind.asset = _topIsObject && parsed && !_broken && !_template && _typeIsString;
        if (!kind.asset) kind.type.clear();
    }

private:
    bool Value() {
        // A plain value at depth 1 completes its key, which must not apply to anything that
        // follows.
        if (_depth == 1) _key.clear();
        return true;
    }
    void Open() { ++_depth; }
    void Close() {
        // Back at depth 1, the object or array that was the key's value has ended.
        if (--_depth == 1) _key.clear();
    }

    int _depth = 0;
    std::string _key;  // the top-level key whose value is being read
    bool _topIsObject = false;
    bool _typeIsString = false;
    bool _template = false;
    bool _broken = false;
};

TextKind SniffText(const std::string& text) {
    // Without the key anywhere it cannot be an asset: no need to read it.
    if (text.find("\"type\"") == std::string::npos) return {};
    KindSniffer sniffer;
    const bool parsed = Json::sax_parse(text, &sniffer);
    sniffer.Finish(parsed);
    return sniffer.kind;
}

// Packaged files are sniffed once per version of the file.
struct SniffedFile {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    TextKind kind;
};
// Holds packaged files only, by normalized path. KindOf uses an entry while both write time and
// size match the file, and overwrites it otherwise.
std::map<std::string, SniffedFile, std::less<>> g_sniffed;

void CollectJsonFiles(const std::filesystem::path& root, const std::filesystem::path& dir,
                      std::vector<std::string>& out) {
    // The error code overloads keep the file system from throwing: a missing folder adds nothing,
    // and a failing step ends the walk with the paths found so far.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return;
    // The walk names each file root/...: what follows root is its path.
    // (relative() would resolve every folder of every path on the disk.)
    std::string prefix = root.generic_string();
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // With root "data/content", the file "data/content/Popups/A.json" leaves "Popups/A.json",
    // which Normalize turns into "Popups/A".
    prefix += '/';
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        const std::string path = it->path().generic_string();
        out.push_back(Normalize(path.starts_with(prefix)
                                    ? std::string_view(path).substr(prefix.size())
                                    : std::filesystem::relative(it->path(), root, ec).generic_string()));
    }
}

}  // namespace

// ----- memory provider -----

void MemoryResourceProvider::Set(std::string path, std::string jsonText) {
    // Normalized here because ReadText compares strings exactly and Resources asks with normalized
    // paths.
    path = Normalize(path);
    for (auto& [p, text] : _texts) {
        if (p == path) {
            // Replaces the text for later reads; an object already loaded from the old text stays
            // in the cache of Resources.
            text = std::move(jsonText);
            return;
        }
    }
    _texts.emplace_back(std::move(path), std::move(jsonText));
}

std::optional<std::string> MemoryResourceProvider::ReadText(std::string_view path) {
    for (auto& [p, text] : _texts)
        if (p == path) return text;
    return std::nullopt;
}

std::vector<std::string> MemoryResourceProvider::ListPaths() {
    std::vector<std::string> out;
    for (auto& [p, text] : _texts) out.push_back(p);
    return out;
}

// ----- resources -----

std::optional<std::string> Resources::ReadText(std::string_view rawPath) {
    const std::string path = Normalize(rawPath);
    if (path.empty()) return std::nullopt;
    // A provider that returns an empty text has still answered, so the packaged file behind it is
    // not read.
    for (auto it = g_providers.rbegin(); it != g_providers.rend(); ++it)
        if (auto text = (*it)->ReadText(path)) return text;
    return ReadFile(PackagedContentRoot() / (path + ".json"));
}

// Each call builds a new object; caching is left to Load. Errors are thrown, and Load turns them
// into a log line and null.
Object* Resources::FromJson(const Json& json, std::string_view path) {
    if (!json.is_object()) throw FieldError("resource '" + std::string(path) + "' is not a JSON object");
    if (LooksLikeAsset(json)) {
        const std::string type = json["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Find(type);
        // A registered type without makeAsset is refused like an unknown name, since no data asset
        // can be made of it.
        if (!info || !info->makeAsset)
            throw UnknownTypeError("Unknown data asset type '" + type + "' in '" + std::string(path) + "'");
        std::unique_ptr<DataAsset> asset = info->makeAsset();
        // Path and name are set before the fields are read, so OnLoaded can use them. The name is
        // the part after the last slash: "Popups/Popup_Error" gives "Popup_Error".
        asset->_resourcePath = std::string(path);
        asset->SetName(std::string(
            path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1)));
        ReadContext ctx;
        // Without a "fields" object the values are read from the top level, beside "type".
        const Json& fields = json.contains("fields") ? json["fields"] : json;
        info->fields->ReadInto(info->fromObject(asset.get()), fields, ctx);
        // Runs once the fields are filled in. Until the move below the local pointer owns the
        // asset, so an exception here or while reading frees it.
        asset->OnLoaded();
        DataAsset* raw = asset.get();
        g_assets.push_back(std::move(asset));
        return raw;
    }
    if (!LooksLikeTemplate(json))
        throw FieldError("resource '" + std::string(path) + "' is neither a template nor a data asset");
    return TemplateSerializer::Build(json, nullptr, path);
}

Object* Resources::Load(std::string_view rawPath) {
    const std::string path = Normalize(rawPath);
    if (path.empty()) {
        Log::Error("Resources.Load: invalid path '" + std::string(rawPath) + "'");
        return nullptr;
    }
    if (auto it = g_cache.find(path); it != g_cache.end()) {
        // This test comes before the loop check, so a finished resource may be named by several
        // others.
        if (IsAlive(it->second)) return it->second;
        g_cache.erase(it);  // destroyed since: load afresh
    }
    // Both checks throw before this path is pushed, so there is nothing to pop; the enclosing Load
    // catches the error.
    if (std::find(g_loading.begin(), g_loading.end(), path) != g_loading.end())
        throw ResourceChainError("resource '" + path + "' refers to itself: " + DescribeChain(path));
    if (g_loading.size() >= kMaxNestedLoads)
        throw ResourceChainError("resources refer to each other more than " + std::to_string(kMaxNestedLoads) +
                                 " deep: " + DescribeChain(path));
    auto text = ReadText(path);
    // A missing resource is not logged or remembered, so the next call looks for it again.
    if (!text) return nullptr;
    // Pushed before building, so that nested loads started by FromJson see this path. Every way
    // out below has to pop it.
    g_loading.push_back(path);
    try {
        Object* object = FromJson(Json::parse(*text), path);
        g_loading.pop_back();
        // Only successes are cached; a failed path is read again at the next call.
        if (object) g_cache.emplace(path, object);
        return object;
    } catch (const ResourceChainError& e) {
        g_loading.pop_back();
        // Each level removes its own path and passes the error on. For A -> B -> A the inner Load
        // of A throws, B rethrows, and the outer A logs once and returns null.
        if (!g_loading.empty()) throw;
        Log::Error("Resources.Load(\"" + path + "\"): " + e.what());
        return nullptr;
    } catch (const std::exception& e) {
        // Other errors stop at the level where they occur: a nested Load returns null and the
        // resource that asked for it goes on.
        g_loading.pop_back();
        Log::Error("Resources.Load(\"" + path + "\"): " + e.what());
        return nullptr;
    }
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    // Null also when the path holds a data asset, which is then loaded and cached nonetheless.
    return dynamic_cast<GameObject*>(Load(path));
}

namespace {

// Resource paths of every JSON file under the folder, sorted and unique.
std::vector<std::string> PathsUnder(const std::string& folder) {
    std::vector<std::string> paths;
    const auto root = PackagedContentRoot();
    CollectJsonFiles(root, folder.empty() ? root : root / folder, paths);
    // The slash added to the folder makes the prefix test respect whole names: "Popups" does not
    // take in "PopupsOld/A".
    for (auto& provider : g_providers)
        for (auto& p : provider->ListPaths())
            if (folder.empty() || p.rfind(folder + "/", 0) == 0) paths.push_back(p);
    std::sort(paths.begin(), paths.end());
    // A path held by both a provider and the packaged folder would otherwise be returned twice.
    // unique removes neighbours only, so the sort must come first.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

// The kind of the text Resources::ReadText would give for `path`.
std::optional<TextKind> KindOf(const std::string& path) {
    // Must keep the order of Resources::ReadText, or the kind could describe another text than the
    // one Load builds. Provider texts have no time stamp and are sniffed at every call.
    for (auto it = g_providers.rbegin(); it != g_providers.rend(); ++it)
        if (auto text = (*it)->ReadText(path)) return SniffText(*text);
    const std::filesystem::path file = PackagedContentRoot() / (path + ".json");
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    if (auto it = g_sniffed.find(path); it != g_sniffed.end() && it->second.written == written &&
                                        it->second.size == size)
        return it->second.kind;
    auto text = ReadFile(file);
    if (!text) return std::nullopt;
    TextKind kind = SniffText(*text);
    g_sniffed[path] = SniffedFile{written, size, kind};
    return kind;
}

}  // namespace

std::vector<GameObject*> Resources::LoadAllTemplates(std::string_view rawFolder) {
    std::vector<GameObject*> out;
    for (const auto& p : PathsUnder(Normalize(rawFolder))) {
        auto text = ReadText(p);
        if (!text) continue;
        // Parsed without exceptions, so malformed files are passed over silently. An object that
        // is neither asset nor template still goes to LoadTemplate, which logs it.
        Json j = Json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || LooksLikeAsset(j)) continue;
        if (GameObject* t = LoadTemplate(p)) out.push_back(t);
    }
    return out;
}

std::vector<Object*> Resources::LoadAllObjects(std::string_view rawFolder) {
    return LoadAllObjects(rawFolder, nullptr);
}

std::vector<Object*> Resources::LoadAllObjects(std::string_view rawFolder, AssetTypeTest isWanted) {
    // Per test, the answer for each registered type name asked about.
    static std::map<std::pair<AssetTypeTest, std::string>, bool> wanted;
    std::vector<Object*> out;
    for (const auto& p : PathsUnder(Normalize(rawFolder))) {
        // Only data assets: settings files and templates in the same folders
        // must not be turned into objects by a search.
        const auto kind = KindOf(p);
        if (!kind || !kind->asset) continue;
        if (isWanted) {
            const TypeInfo* info = TypeRegistry::Find(kind->type);
            // An unknown type is loaded all the same, so its error names the file.
            if (info && info->makeAsset) {
                // `fresh` is true the first time this test meets this type name. Only then is a
                // blank asset made, asked and dropped; later files of the type reuse the answer.
                auto [it, fresh] = wanted.try_emplace({isWanted, kind->type}, false);
                if (fresh) it->second = isWanted(*info->makeAsset());
                if (!it->second) continue;
            }
        }
        if (Object* o = Load(p)) out.push_back(o);
    }
    return out;
}

void Resources::AddProvider(std::shared_ptr<IResourceProvider> provider) {
    // The cache is left alone, so a path loaded earlier keeps its object even if the new provider
    // has a text for it.
    if (provider) g_providers.push_back(std::move(provider));
}

void Resources::RemoveProvider(const std::shared_ptr<IResourceProvider>& provider) {
    // Compares pointers, and removes the provider from every position it was added at.
    std::erase(g_providers, provider);
}

void Resources::UnloadAll() {
    // Templates go first, while the assets still exist. The cache is emptied before the assets are
    // freed, so it does not point at freed memory, and all assets are killed before the first is
    // released.
    for (auto& [path, object] : g_cache)
        if (auto* go = dynamic_cast<GameObject*>(object); go && go->IsAlive()) DestroyImmediate(go);
    g_cache.clear();
    for (auto& asset : g_assets) asset->Kill();
    g_assets.clear();
}

}  // namespace Engine
