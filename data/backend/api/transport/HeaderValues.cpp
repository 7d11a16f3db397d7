/*
 * Keeps the headers in a flat vector searched from the front, with names compared
 * case-sensitively. Set and TryAdd both look for the name before appending, so a name occurs at
 * most once and Get and Remove can stop at the first match.
 */
#include "data/backend/api/transport/HeaderValues.h"

#include <algorithm>

namespace TARN::API::Transport {

HeaderValues::HeaderValues(std::initializer_list<Entry> entries) {
    // Through Set, a repeated name keeps its first position but takes its last value: A=1, B=2,
    // A=3 ends as A=3, B=2.
    for (const auto& [name, value] : entries) Set(name, value);
}

bool HeaderValues::Contains(const std::string& name) const {
    return Get(name).has_value();
}

std::optional<std::string> HeaderValues::Get(const std::string& name) const {
    for (const auto& [existing, value] : _entries)
        if (existing == name) return value;
    return std::nullopt;
}

void HeaderValues::Set(const std::string& name, std::string value) {
    for (auto& [existing, existingValue] : _entries) {
        if (existing == name) {
            existingValue = std::move(value);
            return;
        }
    }
    _entries.emplace_back(name, std::move(value));
}

bool HeaderValues::TryAdd(const std::string& name, std::string value) {
    if (Contains(name)) return false;
    _entries.emplace_back(name, std::move(value));
    return true;
}

bool HeaderValues::Remove(const std::string& name) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == name; });
    if (it == _entries.end()) return false;
    // Later entries move up in order; a removed name that is set again goes to the end.
    _entries.erase(it);
    return true;
}

}  // namespace TARN::API::Transport
