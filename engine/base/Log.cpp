#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    Log::SubscriptionId id;
    Log::Subscriber subscriber;
};
using EntryList = std::vector<Entry>;

// Subscribers are kept in an immutable list swapped under a lock, so a
// subscriber that logs (or unsubscribes) while being called cannot deadlock.
std::mutex g_mutex;
std::shared_ptr<const EntryList> g_subscribers = std::make_shared<EntryList>();
std::atomic<Log::SubscriptionId> g_nextId{1};
std::atomic<int> g_consoleLevel{static_cast<int>(LogType::Info)};
thread_local int t_depth = 0;

std::shared_ptr<const EntryList> Snapshot() {
    std::lock_guard lock(g_mutex);
    return g_subscribers;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Info: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Info(std::string_view message) { Write(LogType::Info, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Log::Exception(std::string_view what) { Write(LogType::Exception, what); }

void Log::Write(LogType type, std::string_view message) {
    std::string text(message);
    if (static_cast<int>(type) >= g_consoleLevel.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
    }
    // A subscriber that logs would recurse without end; its own lines reach
    // the console only.
    if (t_depth > 0) return;
    ++t_depth;
    auto subscribers = Snapshot();
    for (const auto& entry : *subscribers) {
        try {
            entry.subscriber(type, text);
        } catch (...) {
            std::fprintf(stderr, "[Error] log subscriber threw\n");
        }
    }
    --t_depth;
}

Log::SubscriptionId Log::Subscribe(Subscriber subscriber) {
    auto id = g_nextId.fetch_add(1);
    std::lock_guard lock(g_mutex);
    auto next = std::make_shared<EntryList>(*g_subscribers);
    next->push_back({id, std::move(subscriber)});
    g_subscribers = std::move(next);
    return id;
}

void Log::Unsubscribe(SubscriptionId id) {
    std::lock_guard lock(g_mutex);
    auto next = std::make_shared<EntryList>();
    for (const auto& entry : *g_subscribers) {
        if (entry.id != id) next->push_back(entry);
    }
    g_subscribers = std::move(next);
}

void Log::SetConsoleLevel(LogType lowest) { g_consoleLevel.store(static_cast<int>(lowest)); }

}  // namespace Engine
