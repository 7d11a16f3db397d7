#pragma once
// Loads templates and data assets by resource path ("Singletons/GlobalData",
// "Popups/Popup_Error"). A path names content/<path>.json under the packaged
// data folder (ContentRoot.h) or a text that a registered provider (asset
// bundles, tests) supplies; providers are asked first, latest added first.
//
// A template is an object tree:
//   {"name": "...", "tag": "...", "layer": 0, "active": true, "id": "...", "hideFlags": 0,
//    "transform": {"position": {...}, "rotation": {...}, "scale": {...}},
//    "components": [{"type": "<registered name>", "id": "...", "enabled": true,
//                    "fields": {...}}],
//    "children": [ ...object trees... ]}
// A data asset is {"type": "<registered name>", "fields": {...}}.
//
// Loaded resources are cached by path for the rest of the run. Templates stay
// outside every scene: their components get no callbacks. Copy one with
// Instantiate (World.h).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/DataAsset.h"
#include "engine/kernel/FieldTable.h"

namespace Engine {

class GameObject;

// A source of resource texts besides the packaged folder.
class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;
    // The JSON text at `path` (no extension), or nullopt when it has none.
    virtual std::optional<std::string> ReadText(std::string_view path) = 0;
    // Every path it holds (for LoadAll); may be empty.
    virtual std::vector<std::string> ListPaths() { return {}; }
};

// A provider of texts held in memory (tests, generated content).
class MemoryResourceProvider final : public IResourceProvider {
public:
    void Set(std::string path, std::string jsonText);
    void SetJson(std::string path, const Json& json) { Set(std::move(path), json.dump()); }
    std::optional<std::string> ReadText(std::string_view path) override;
    std::vector<std::string> ListPaths() override;

private:
    std::vector<std::pair<std::string, std::string>> _texts;
};

class Resources {
public:
    // The template or asset at `path`, null when there is none. A malformed
    // file or an unregistered type name is logged as an error naming the path
    // and the type, and yields null.
    static Object* Load(std::string_view path);
    static GameObject* LoadTemplate(std::string_view path);
    template <typename T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path));
    }
    // Every asset of type T (or a subclass) found under `folder` ("" = all)
    // in the packaged folder and the providers.
    // Files of other types are read no further than their type name.
    template <typename T>
    static std::vector<T*> LoadAll(std::string_view folder = "") {
        std::vector<T*> out;
        for (Object* o : LoadAllObjects(folder, [](const DataAsset& probe) {
                 return dynamic_cast<const T*>(&probe) != nullptr;
             }))
            if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    static std::vector<Object*> LoadAllObjects(std::string_view folder);
    // Only the assets whose type `isWanted` accepts, asked once per type
    // name with a blank asset of that type.
    using AssetTypeTest = bool (*)(const DataAsset& probe);
    static std::vector<Object*> LoadAllObjects(std::string_view folder, AssetTypeTest isWanted);
    // Every template found under `folder` in the packaged folder and the
    // providers (the navigators map their screen and popup classes with it).
    static std::vector<GameObject*> LoadAllTemplates(std::string_view folder);

    // Reads a template or asset from JSON without caching it under a path.
    // Throws UnknownTypeError / FieldError / json parse errors.
    static Object* FromJson(const Json& json, std::string_view pathForMessages);

    // The raw text of a resource, for callers that parse it themselves.
    static std::optional<std::string> ReadText(std::string_view path);

    static void AddProvider(std::shared_ptr<IResourceProvider> provider);
    static void RemoveProvider(const std::shared_ptr<IResourceProvider>& provider);

    // Drops the cache (and destroys the cached objects). Shutdown and tests.
    static void UnloadAll();
};

}  // namespace Engine
