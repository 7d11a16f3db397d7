#pragma once
// Base of every JSON settings class. A settings file names its class in
// "className"; its other members fill the fields of that class by name
// (see Configs). Each class gives its own VERSION_NUMBER; `version` is what
// the file said ("1" when it says nothing).
//
// A settings class declares, besides its fields:
//   static constexpr const char* CONFIG_CLASS_NAME = "TARN.Config.GameplaySettings";
//   using ConfigParent = ConfigBase;             // or the settings class it extends
//   static void DescribeFields(auto& t) {        // JSON members, base first
//       ConfigParent::DescribeFields(t);
//       t.Field("matchDurationSeconds", &ConfigGameServer::matchDurationSeconds);
//   }
//   std::string VERSION_NUMBER() const override { return "0002"; }
#include <string>

#include <nlohmann/json.hpp>

#include "core/util/IVersioned.h"

namespace QEL::AI::Training::Config {

class ConfigBase : public QEL::Core::Util::IVersioned {
public:
    virtual ~ConfigBase() = default;

    std::string version = "1";

    static void DescribeFields(auto& t) { t.Field("version", &ConfigBase::version); }

    const std::string& GetVersion() const override { return version; }
    bool IsMatchingVersion() const override { return version == VERSION_NUMBER(); }
    virtual std::string VERSION_NUMBER() const = 0;
    virtual void OnCreated() {}
    virtual void BeforeSavingToFile() {}

    // The full (dotted) name of this object's own class, as files name it.
    std::string className() const;

    // Fills this object from JSON text through its class's field table, then
    // calls OnCreated. Throws the JSON reader's error for malformed text.
    void MakeFromJsonString(const std::string& jsonString);

    // The object as a settings file: "className" first, then every field.
    nlohmann::json ToJson() const;
};

}  // namespace QEL::AI::Training::Config
