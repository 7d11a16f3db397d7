#pragma once
// The process-wide registry of loaded settings objects, keyed by class.
//
// LoadFromFile reads "<packaged data>/Configs/<fileName>", makes a new object
// of the class its "className" names (which need not be the class the caller
// expects) and stores it under that class, replacing an earlier object of
// exactly that class in its place; entries of other classes, parents and
// subclasses included, stay. Get<T> walks the registry in the order classes
// were first stored and returns the first object of T or of a subclass of T.
//
// A replaced object lives on for whoever still holds it (shared ownership),
// with the values it was loaded with.
//
// Errors are thrown and not caught here; on any of them the registry is left
// as it was and loadComplete is not called:
//   no "className":     "Can't serialized <className> in config file <" + fileName + ">"
//   unknown class:      "Can't find class of type <" + className + ">"
//   unreadable file:    "Unable to Load Text File from " + path
//   malformed JSON:     the JSON reader's error; a field of the wrong kind: Engine::FieldError
// Get of a class not loaded throws std::out_of_range
//   "Can't find loaded config for <" + simple class name + ">".
//
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/config/ConfigBase.h"
#include "core/config/ConfigClass.h"

namespace QEL::AI::Training::Config {

struct LoadedConfigEntry {
    std::shared_ptr<ConfigBase> configOject;  // never null for a loaded entry
    std::string fileName;                     // the file it came from
};

class Configs {
public:
    // The folder that settings files are read from: "Configs" in the packaged data.
    static const char* CONFIGS_FOLDER;

    template <SettingsClass T>
    static void LoadFromFile(const std::string& fileName, std::function<void()> loadComplete = {}) {
        RegisterConfigClass<T>();
        LoadFromFile(typeid(T), fileName, std::move(loadComplete));
    }
    // `expected` documents what the caller wants; the file's "className" decides what is made.
    static void LoadFromFile(const std::type_info& expected, const std::string& fileName,
                             std::function<void()> loadComplete = {});

    template <SettingsClass T>
    static std::shared_ptr<T> Get() {
        RegisterConfigClass<T>();
        return std::dynamic_pointer_cast<T>(GetFromType(typeid(T)));
    }
    static std::shared_ptr<ConfigBase> GetFromType(const std::type_info& type);

    // Every entry, in registry order.
    static std::vector<LoadedConfigEntry> GetLoadedConfigs();

    // Reads the file and returns its object without registering it; null when
    // its "className" names no known class or not a T.
    template <SettingsClass T>
    static std::shared_ptr<T> LoadFromFile_Build(const std::string& fileName) {
        RegisterConfigClass<T>();
        return std::dynamic_pointer_cast<T>(BuildFromFile(fileName));
    }

    // Reads settings text into a new object of the class it names (no
    // registration). Throws as LoadFromFile does.
    static std::shared_ptr<ConfigBase> ParseConfig(const std::string& text, const std::string& fileName);

private:
    static std::shared_ptr<ConfigBase> BuildFromFile(const std::string& fileName);
};

}  // namespace QEL::AI::Training::Config
