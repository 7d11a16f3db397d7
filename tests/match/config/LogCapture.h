/*
 * Subscribes to the engine's log and stores each line with its type, so that a test can count
 * lines by type or by exact text.
 */
#pragma once
// Collects the log lines written while it lives, for assertions on warnings.
#include <algorithm>
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace MatchConfigTests {

class LogCapture {
public:
    LogCapture() {
        _id = Engine::Log::Subscribe([this](Engine::LogType type, const std::string& message) {
            // Guards the list in case a line is logged on another thread while the test is
            // counting.
            std::lock_guard lock(_mutex);
            _lines.emplace_back(type, message);
        });
    }
    // The destructor body runs before the members are destroyed, so the callback is gone while the
    // list still exists.
    ~LogCapture() { Engine::Log::Unsubscribe(_id); }
    // The callback holds `this`, so a copy would not receive any lines.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::size_t Count(Engine::LogType type) {
        std::lock_guard lock(_mutex);
        return static_cast<std::size_t>(
            std::count_if(_lines.begin(), _lines.end(), [&](const auto& l) { return l.first == type; }));
    }
    std::size_t Count(Engine::LogType type, const std::string& exact) {
        std::lock_guard lock(_mutex);
        return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const auto& l) {
            return l.first == type && l.second == exact;
        }));
    }

private:
    Engine::Log::SubscriptionId _id = 0;
    std::mutex _mutex;
    std::vector<std::pair<Engine::LogType, std::string>> _lines;
};

}  // namespace MatchConfigTests
