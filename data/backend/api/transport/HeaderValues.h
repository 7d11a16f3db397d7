#pragma once
// The request headers of a transport: names to values in the order they were
// first added, which is the order they go out in. Shared between a transport
// and whoever handed it in, and read afresh for every attempt, so a change
// reaches the next attempt of requests already running.
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TARN::API::Transport {

class HeaderValues {
public:
    using Entry = std::pair<std::string, std::string>;

    HeaderValues() = default;
    HeaderValues(std::initializer_list<Entry> entries);

    bool Contains(const std::string& name) const;
    std::optional<std::string> Get(const std::string& name) const;
    // Replaces the value in its place, else appends.
    void Set(const std::string& name, std::string value);
    // Adds only when absent; false when the name was already there.
    bool TryAdd(const std::string& name, std::string value);
    // False when the name was not there.
    bool Remove(const std::string& name);

    const std::vector<Entry>& Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;  // names compared exactly, as the game sets them
};

}  // namespace TARN::API::Transport
