/*
 * Turns settings text into objects and keeps them in process-wide tables that live in
 * function-local statics. JSON is parsed first, its className picks a ConfigClass from the class
 * table, and that class's own functions create the object and fill its fields. Loading then stores
 * the object under its class, while parsing alone keeps just the JSON for a later load. A class
 * must be registered before a file can name it, because lookups search only the class table.
 */
#include "core/config/Configs.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "core/config/ConfigFileReader.h"
#include "core/util/TypeName.h"

namespace QEL::AI::Training::Config {
namespace {

struct ClassTable {
    // Holds each ConfigClass at a fixed address: byType, child classes' parent pointers and the
    // loaded registry all point to it, so entries are never erased or replaced.
    std::map<std::string, std::unique_ptr<ConfigClass>> byName;
    std::unordered_map<std::type_index, const ConfigClass*> byType;
};

// Built on first use, so a class can register during static initialisation of another source file.
ClassTable& Classes() {
    static ClassTable table;
    return table;
}

// Registry order is the order classes were first stored; a replaced entry keeps its place.
std::vector<std::pair<const ConfigClass*, LoadedConfigEntry>>& Loaded() {
    static std::vector<std::pair<const ConfigClass*, LoadedConfigEntry>> loaded;
    return loaded;
}

const ConfigClass& ClassOf(const Engine::Json& json, const std::string& fileName) {
    // A document that is not an object, such as [1], takes end() and so fails with the same error
    // as a missing className.
    auto it = json.is_object() ? json.find("className") : json.end();
    if (it == json.end()) throw std::runtime_error("Can't serialized <className> in config file <" + fileName + ">");
    // A className that is not a string is dumped as JSON, so 5 is looked up as "5" and the error
    // can show it.
    const std::string className = it->is_string() ? it->get<std::string>() : it->dump();
    const ConfigClass* info = FindConfigClass(className);
    if (info == nullptr) throw std::runtime_error("Can't find class of type <" + className + ">");
    return *info;
}

// The JSON of a file ParseConfig has read, by file name, kept for the
// LoadFromFile that usually follows (a run checks its settings files before
// it loads them). The load takes it only when it reads the very same text,
// so a file changed in between is parsed anew.
struct ParsedFile {
    std::string text;
    Engine::Json json;
};

std::unordered_map<std::string, ParsedFile>& Parsed() {
    static std::unordered_map<std::string, ParsedFile> parsed;
    return parsed;
}

Engine::Json TakeOrParse(const std::string& text, const std::string& fileName) {
    auto& parsed = Parsed();
    auto it = parsed.find(fileName);
    if (it == parsed.end()) return Engine::Json::parse(text);
    // Moved out before the erase destroys the entry. The kept JSON is used up by this one call,
    // even when its text no longer matches.
    ParsedFile kept = std::move(it->second);
    parsed.erase(it);
    return kept.text == text ? std::move(kept.json) : Engine::Json::parse(text);
}

std::shared_ptr<ConfigBase> MakeAndRead(const ConfigClass& info, const Engine::Json& json) {
    if (!info.make) throw std::runtime_error("Can't create an object of the abstract class <" + info.fullName + ">");
    std::shared_ptr<ConfigBase> object = info.make();
    info.read(*object, json);
    return object;
}

}  // namespace

const char* Configs::CONFIGS_FOLDER = "Configs";

bool ConfigClass::IsSubclassOf(const std::type_info& other) const {
    // ConfigBase never appears in a parent chain, since its direct children have a null parent, so
    // it needs its own test.
    if (other == typeid(ConfigBase)) return true;
    for (const ConfigClass* c = this; c != nullptr; c = c->parent)
        if (c->type == std::type_index(other)) return true;
    return false;
}

const ConfigClass& detail::AddConfigClass(ConfigClass info) {
    ClassTable& table = Classes();
    auto found = table.byName.find(info.fullName);
    // The first registration of a name wins, and later callers get that same object back.
    if (found != table.byName.end()) return *found->second;
    auto owned = std::make_unique<ConfigClass>(std::move(info));
    const ConfigClass* raw = owned.get();
    table.byType.emplace(raw->type, raw);
    table.byName.emplace(raw->fullName, std::move(owned));
    return *raw;
}

const ConfigClass* FindConfigClass(const std::string& fullName) {
    auto it = Classes().byName.find(fullName);
    return it == Classes().byName.end() ? nullptr : it->second.get();
}

const ConfigClass* FindConfigClass(const std::type_info& type) {
    auto it = Classes().byType.find(std::type_index(type));
    return it == Classes().byType.end() ? nullptr : it->second;
}

std::string ConfigBase::className() const {
    if (const ConfigClass* info = FindConfigClass(typeid(*this))) return info->fullName;
    std::string name = QEL::Core::Util::QualifiedTypeName(typeid(*this));
    // Turns "A::B::C" into "A.B.C". Each replacement removes one "::", so searching from the front
    // again still ends.
    for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

void ConfigBase::MakeFromJsonString(const std::string& jsonString) {
    // Parsed before any field is touched, so malformed text leaves the object unchanged.
    const Engine::Json json = Engine::Json::parse(jsonString);
    if (const ConfigClass* info = FindConfigClass(typeid(*this))) {
        info->read(*this, json);
    } else {
        // Without a registered class only the fields of ConfigBase itself can be filled.
        Engine::FieldTableOf<ConfigBase>().Read(*this, json);
    }
    OnCreated();
}

Engine::Json ConfigBase::ToJson() const {
    Engine::Json out = Engine::Json::object();
    out["className"] = className();
    const ConfigClass* info = FindConfigClass(typeid(*this));
    Engine::Json fields = info ? info->write(*this) : Engine::FieldTableOf<ConfigBase>().Write(*this);
    for (auto& [key, value] : fields.items()) out[key] = value;
    return out;
}

std::shared_ptr<ConfigBase> Configs::ParseConfig(const std::string& text, const std::string& fileName) {
    Engine::Json json = Engine::Json::parse(text);
    std::shared_ptr<ConfigBase> object = MakeAndRead(ClassOf(json, fileName), json);
    // Reached only once the object was built, so text that fails is not kept. The JSON may be
    // moved here because nothing reads it afterwards.
    Parsed()[fileName] = ParsedFile{text, std::move(json)};
    return object;
}

void Configs::LoadFromFile(const std::type_info&, const std::string& fileName, std::function<void()> loadComplete) {
    const std::string text = ConfigFileReader::ReadConfigText(fileName);
    const Engine::Json json = TakeOrParse(text, fileName);
    const ConfigClass& info = ClassOf(json, fileName);
    // The object is read before the registry is touched, so a file that
    // fails half way leaves the earlier entry in place.
    std::shared_ptr<ConfigBase> object = MakeAndRead(info, json);

    auto& loaded = Loaded();
    LoadedConfigEntry entry{std::move(object), fileName};
    bool replaced = false;
    for (auto& [cls, existing] : loaded) {
        // Comparing addresses is enough, as each class name has a single ConfigClass. A parent or
        // subclass has another address and does not match.
        if (cls == &info) {
            existing = std::move(entry);
            replaced = true;
            break;
        }
    }
    if (!replaced) loaded.emplace_back(&info, std::move(entry));
    // Called after the entry is stored, so the callback can already get the new object. An
    // exception from it does not undo the load.
    if (loadComplete) loadComplete();
}

std::shared_ptr<ConfigBase> Configs::GetFromType(const std::type_info& type) {
    // The first match wins, not the closest: if a subclass of T was stored before T itself, asking
    // for T returns the subclass object.
    for (const auto& [cls, entry] : Loaded())
        if (cls->IsSubclassOf(type)) return entry.configOject;
    throw std::out_of_range("Can't find loaded config for <" + QEL::Core::Util::SimpleTypeName(type) + ">");
}

std::vector<LoadedConfigEntry> Configs::GetLoadedConfigs() {
    std::vector<LoadedConfigEntry> entries;
    for (const auto& [cls, entry] : Loaded()) entries.push_back(entry);
    return entries;
}

// Parses the text itself and leaves JSON kept by ParseConfig for a later LoadFromFile.
std::shared_ptr<ConfigBase> Configs::BuildFromFile(const std::string& fileName) {
    const std::string text = ConfigFileReader::ReadConfigText(fileName);
    const Engine::Json json = Engine::Json::parse(text);
    auto it = json.is_object() ? json.find("className") : json.end();
    if (it == json.end()) throw std::runtime_error("Can't serialized <className> in config file <" + fileName + ">");
    const std::string className = it->is_string() ? it->get<std::string>() : it->dump();
    const ConfigClass* info = FindConfigClass(className);
    // Unlike ClassOf and MakeAndRead, an unknown or abstract class gives null here instead of an
    // exception; a missing className still throws.
    if (info == nullptr || !info->make) return nullptr;
    return MakeAndRead(*info, json);
}

}  // namespace QEL::AI::Training::Config
