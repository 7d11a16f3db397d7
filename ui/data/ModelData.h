#pragma once
// Designer data without logic of their own: the skill-model list (named
// models the test-match overrides pick from), an external link and the
// super-power descriptions.
#include <string>
#include <vector>

#include "engine/kernel/DataAsset.h"
#include "engine/kernel/FieldTable.h"
#include "ui/data/SpriteField.h"

namespace TARN::UI {

class ModelData : public Engine::DataAsset {
public:
    struct ModelItem {
        std::string Name;  // display name
        std::string ID;    // skill model id
        static void DescribeFields(auto& t) { t.Field("Name", &ModelItem::Name).Field("ID", &ModelItem::ID); }
    };
    std::vector<ModelItem> Models;

    // Every entry's Name in list order (the choices offered to designers).
    std::vector<std::string> TextKeys() const;

    static void DescribeFields(auto& t) { t.Field("Models", &ModelData::Models); }
};

class ExternalLink : public Engine::DataAsset {
public:
    std::string Url;
    // Opens Url in the desktop's browser (http and https only).
    bool Open() const;

    static void DescribeFields(auto& t) { t.Field("Url", &ExternalLink::Url); }
};

class SuperPowerConfig : public Engine::DataAsset {
public:
    std::string id, displayName, description;
    Engine::Json powerAction;  // the form action's template reference
    std::shared_ptr<Engine::UI::Sprite> icon;

    static void DescribeFields(auto& t) {
        t.Field("id", &SuperPowerConfig::id)
            .Field("displayName", &SuperPowerConfig::displayName)
            .Field("description", &SuperPowerConfig::description)
            .Field("powerAction", &SuperPowerConfig::powerAction)
            .Field("icon", &SuperPowerConfig::icon);
    }
};

}  // namespace TARN::UI
