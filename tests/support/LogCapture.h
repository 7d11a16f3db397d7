#pragma once
// Records every log line written while it lives, from any thread, so tests
// can assert on warnings and errors. One per test fixture.
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace TestSupport {

class LogCapture {
public:
    LogCapture() {
        _id = Engine::Log::Subscribe([this](Engine::LogType type, const std::string& message) {
            std::lock_guard lock(_mutex);
            _lines.emplace_back(type, message);
        });
    }
    ~LogCapture() { Engine::Log::Unsubscribe(_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines of this level that contain `text` ("" counts every line of the level).
    std::size_t Count(Engine::LogType type, const std::string& text = "") const {
        return CountIf([&](Engine::LogType t, const std::string& m) {
            return t == type && m.find(text) != std::string::npos;
        });
    }
    // Lines of this level equal to `text`.
    std::size_t CountExact(Engine::LogType type, const std::string& text) const {
        return CountIf([&](Engine::LogType t, const std::string& m) { return t == type && m == text; });
    }
    // Lines of any level that contain `text`.
    std::size_t CountAnywhere(const std::string& text) const {
        return CountIf([&](Engine::LogType, const std::string& m) { return m.find(text) != std::string::npos; });
    }
    // Errors and exceptions.
    std::size_t CountErrors() const {
        return CountIf([](Engine::LogType t, const std::string&) {
            return t == Engine::LogType::Error || t == Engine::LogType::Exception;
        });
    }
    std::vector<std::string> Lines(Engine::LogType type) const {
        std::lock_guard lock(_mutex);
        std::vector<std::string> lines;
        for (const auto& [t, m] : _lines)
            if (t == type) lines.push_back(m);
        return lines;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    template <typename P>
    std::size_t CountIf(P predicate) const {
        std::lock_guard lock(_mutex);
        std::size_t n = 0;
        for (const auto& [t, m] : _lines)
            if (predicate(t, m)) ++n;
        return n;
    }

    Engine::Log::SubscriptionId _id = 0;
    mutable std::mutex _mutex;
    std::vector<std::pair<Engine::LogType, std::string>> _lines;
};

}  // namespace TestSupport
