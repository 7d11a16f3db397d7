#pragma once
// The reward log of one brain over one kind of span (episodes or periods):
// the rewards of the running span by reward key, and for every span that
// ended, each key's sum and average and the agent's total step count.
//
// Keys keep the order they were given in (the reward fields' declaration
// order), which is also the order of the members of the written files.
//
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace QEL::AI::Brain {

class IncentiveLog {
public:
    struct Entry {
        std::string key;
        std::vector<float> current;   // rewards of the running span
        std::vector<float> sums;      // one per ended span
        std::vector<float> averages;  // one per ended span; 0 for a span without rewards
    };

    // Starts over with an empty entry under each key.
    void Reset(const std::vector<std::string>& keys);
    // Appends a reward to the running span of `key`; false for an unknown key.
    bool Append(const std::string& key, float value);
    // Ends the running span: every key's sum and average are appended and
    // its running list emptied, then `totalSteps` is appended to the steps.
    void Fold(std::int64_t totalSteps);

    const std::vector<Entry>& entries() const { return _entries; }
    const Entry* Find(const std::string& key) const;
    const std::vector<float>& steps() const { return _steps; }

    // The sums (or averages) as indented JSON: one array per key in key
    // order, then "steps".
    std::string ToJson(bool averages) const;
    // Writes ToJson(false) and ToJson(true) to the two files; logs and
    // returns false on the first that fails.
    bool Write(const std::filesystem::path& sumFile, const std::filesystem::path& averageFile) const;

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t> _index;
    std::vector<float> _steps;
};

}  // namespace QEL::AI::Brain
