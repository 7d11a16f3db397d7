#pragma once
// Base of designer data assets: objects of designer-set values that are not
// in a scene (maps of popups, tier visuals, tuning tables). An asset lives in
// content/<path>.json as {"type": "<registered name>", "fields": {...}} and
// is loaded once by Resources::Load; its fields go through its field table,
// so it may hold anything a field table can (dictionaries keyed by type
// name included).
#include <string>

#include "engine/base/Object.h"

namespace Engine {

class DataAsset : public Object {
public:
    // The resource path it was loaded from; "" for one made in code.
    const std::string& GetResourcePath() const { return _resourcePath; }

    // Runs after the fields were read (derived values, checks).
    virtual void OnLoaded() {}

private:
    friend class Resources;
    friend class World;
    void Kill() { MarkDestroyed(); }
    std::string _resourcePath;
};

}  // namespace Engine
