/*
 * Moves objects to and from JSON through a table of fields, with a context that resolves
 * references and tracks the path for error messages. ReadInto and WriteFrom walk the table and
 * leave each value to its field entry. The reference methods here are the plain versions, which
 * know only resources.
 */
#include "engine/kernel/FieldTable.h"

#include "engine/base/Log.h"
#include "engine/kernel/Resources.h"

namespace Engine {

Object* ReadContext::ResolveReference(const Json& reference) {
    if (reference.is_object()) {
        if (auto it = reference.find("resource"); it != reference.end() && it->is_string())
            return Resources::Load(it->get<std::string>());
    }
    // An id is well formed but has nothing to resolve against here, so it yields null; other
    // shapes throw.
    if (reference.is_string() || (reference.is_object() && reference.contains("ref"))) {
        Log::Warning("A reference by id outside a template reads as null at " + Path());
        return nullptr;
    }
    throw FieldError("field " + Path() + ": expected a reference, got " + reference.dump());
}

std::string ReadContext::Path() const {
    std::string out;
    for (const auto& part : _path) {
        // Index parts attach without a dot: "items", "[2]", "name" give items[2].name.
        if (!out.empty() && !part.empty() && part[0] != '[') out += '.';
        out += part;
    }
    return out.empty() ? std::string("<root>") : out;
}

// Null targets and assets with an empty path are written as JSON null.
Json WriteContext::WriteReference(const Object* target) {
    // Outside a copy only resources can be named.
    if (auto* asset = dynamic_cast<const DataAsset*>(target); asset && !asset->GetResourcePath().empty())
        return Json{{"resource", asset->GetResourcePath()}};
    return nullptr;
}

void FieldTableBase::ReadInto(void* object, const Json& members, ReadContext& ctx) const {
    // Null leaves the object as it is.
    if (members.is_null()) return;
    if (!members.is_object())
        throw FieldError("field " + ctx.Path() + ": expected an object, got " + members.dump());
    // Walking the table, not the JSON, means absent members keep their current value and unknown
    // ones are ignored.
    for (const FieldEntry& field : _fields) {
        auto it = members.find(field.name);
        if (it != members.end()) field.read(object, *it, ctx);
    }
}

Json FieldTableBase::WriteFrom(const void* object, WriteContext& ctx) const {
    Json out = Json::object();
    for (const FieldEntry& field : _fields) out[field.name] = field.write(object, ctx);
    return out;
}

namespace detail {

void ThrowFieldError(ReadContext& ctx, std::string_view expected, const Json& got) {
    std::string shown = got.dump();
    // 77 characters plus the dots keep the excerpt at 80.
    if (shown.size() > 80) shown = shown.substr(0, 77) + "...";
    throw FieldError("field " + ctx.Path() + ": expected " + std::string(expected) + ", got " + shown);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace detail
}  // namespace Engine
