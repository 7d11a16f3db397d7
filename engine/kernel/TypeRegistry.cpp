/*
 * Maps registered names and C++ types to shared TypeInfo entries, and uses them to create, read
 * and write records. Add fills both tables, and the detail functions go through Find to reach an
 * entry's factory, cast and field table. One type has one entry however many names lead to it.
 */
#include "engine/kernel/TypeRegistry.h"

#include <unordered_map>

#include "engine/base/Log.h"

namespace Engine {
namespace {

// Function-local statics: registration may run during static initialisation.
struct Tables {
    std::unordered_map<std::string, std::shared_ptr<TypeInfo>> byName;
    std::unordered_map<std::type_index, std::shared_ptr<TypeInfo>> byType;
    std::vector<std::string> names;
};
Tables& T() {
    static Tables tables;
    return tables;
}

}  // namespace

void TypeRegistry::Add(std::string name, TypeInfo info) {
    Tables& t = T();
    auto existing = t.byType.find(info.type);
    std::shared_ptr<TypeInfo> entry;
    if (existing != t.byType.end()) {
        // The info passed in is dropped here, so the first registration decides the entry's name,
        // fields and factories.
        entry = existing->second;  // another name for a known type
    } else {
        entry = std::make_shared<TypeInfo>(std::move(info));
        // The key comes from entry because info has just been moved from.
        t.byType.emplace(entry->type, entry);
    }
    auto named = t.byName.find(name);
    if (named != t.byName.end() && named->second->type != entry->type)
        Log::Warning("Type name '" + name + "' registered again for another type; the new one wins");
    // Each name is listed once, in order of first registration, even if it later points to another
    // type.
    if (named == t.byName.end()) t.names.push_back(name);
    t.byName[name] = entry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto it = T().byName.find(std::string(name));
    // The pointer stays valid when the name is later given to another type: byType still holds the
    // old entry, and nothing here erases from it.
    return it == T().byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto it = T().byType.find(type);
    return it == T().byType.end() ? nullptr : it->second.get();
}

// Returns the name held in the entry, not an alias added later; an unregistered type gives an
// empty string.
std::string TypeRegistry::NameOf(const Object& object) {
    const TypeInfo* info = Find(std::type_index(typeid(object)));
    return info ? info->name : std::string();
}

std::vector<std::string> TypeRegistry::Names() {
    return T().names;
}

namespace detail {

std::shared_ptr<Record> MakeRecord(std::string_view typeName, ReadContext& ctx) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    // A type registered without a record factory counts as unknown here.
    if (!info || !info->makeRecord)
        throw UnknownTypeError("Unknown record type '" + std::string(typeName) + "' at field " + ctx.Path());
    return info->makeRecord();
}

bool ReadRecordFields(Record& record, const Json& members, ReadContext& ctx) {
    const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(record)));
    // False means nothing was read, so the caller can tell an unregistered record from one without
    // members.
    if (!info || !info->fromRecord) return false;
    info->fields->ReadInto(info->fromRecord(&record), members, ctx);
    return true;
}

std::optional<Json> WriteRecordFields(const Record& record, WriteContext& ctx, std::string* typeName) {
    const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(record)));
    // On this path typeName is left untouched.
    if (!info || !info->fromRecord) return std::nullopt;
    if (typeName) *typeName = info->name;
    // The cast is there because fromRecord takes a mutable pointer.
    return info->fields->WriteFrom(info->fromRecord(const_cast<Record*>(&record)), ctx);
}

}  // namespace detail
}  // namespace Engine
