/*
 * Collects rewards by key and condenses them span by span. Reset fixes the set of keys, Append
 * fills the running span, and Fold closes it into one sum and one average per key, which ToJson
 * and Write then export. The entries sit in a vector to keep their order, with a map from key to
 * position for lookup.
 */
#include "match/brains/IncentiveLog.h"

#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"

namespace QEL::AI::Brain {

void IncentiveLog::Reset(const std::vector<std::string>& keys) {
    _entries.clear();
    _index.clear();
    _steps.clear();
    _entries.reserve(keys.size());
    for (const std::string& key : keys) {
        // A repeated key keeps its first position and gets no second entry.
        if (_index.contains(key)) continue;
        _index.emplace(key, _entries.size());
        _entries.push_back(Entry{key, {}, {}, {}});
    }
}

bool IncentiveLog::Append(const std::string& key, float value) {
    const auto it = _index.find(key);
    if (it == _index.end()) return false;
    _entries[it->second].current.push_back(value);
    return true;
}

void IncentiveLog::Fold(std::int64_t totalSteps) {
    for (Entry& entry : _entries) {
        const float sum = std::accumulate(entry.current.begin(), entry.current.end(), 0.0f);
        // Rewards of 0.5 and 1.5 give a sum of 2 and an average of 1. A key without rewards still
        // appends zeros, so its arrays stay as long as _steps and one index means the same span in
        // each.
        const float average = entry.current.empty() ? 0.0f : sum / static_cast<float>(entry.current.size());
        entry.sums.push_back(sum);
        entry.averages.push_back(average);
        entry.current.clear();
    }
    _steps.push_back(static_cast<float>(totalSteps));
}

const IncentiveLog::Entry* IncentiveLog::Find(const std::string& key) const {
    const auto it = _index.find(key);
    // The pointer leads into _entries, so it is invalid after the next Reset.
    return it == _index.end() ? nullptr : &_entries[it->second];
}

std::string IncentiveLog::ToJson(bool averages) const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const Entry& entry : _entries) out[entry.key] = averages ? entry.averages : entry.sums;
    out["steps"] = _steps;
    return out.dump(2);
}

bool IncentiveLog::Write(const std::filesystem::path& sumFile,
                         const std::filesystem::path& averageFile) const {
    // The sums are written first; if the averages then fail, the new sum file stays in place.
    for (const auto& [file, averages] : {std::pair{sumFile, false}, std::pair{averageFile, true}}) {
        const Engine::FileWriteResult written = Engine::FileSystem::WriteFileAtomic(file, ToJson(averages));
        if (!written) {
            Engine::Log::Error("Could not write the reward log " + file.string() + ": " + written.error);
            return false;
        }
    }
    return true;
}

}  // namespace QEL::AI::Brain
