/*
 * Passes log lines to stderr, subject to a level and an echo switch, and to a list of subscribers,
 * all on the calling thread. The short forms lead into Write, which prints first and then calls
 * the subscribers from a snapshot of the list, so the lock is not held while they run. A
 * per-thread depth keeps a subscriber's own lines from going round again. Colour tags are
 * translated only on the way to stderr; subscribers get the raw text.
 */
#include "engine/base/Log.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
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
// Ids start at 1 and count up, so an id is not handed out again after its subscriber is removed.
std::atomic<Log::SubscriptionId> g_nextId{1};
std::atomic<int> g_consoleLevel{static_cast<int>(LogType::Info)};
std::atomic<bool> g_consoleEcho{true};
std::atomic<bool> g_consoleColours{::isatty(STDERR_FILENO) == 1};
// Counts per thread, so a subscriber running on one thread does not hold back lines logged by
// another.
thread_local int t_depth = 0;

// The returned pointer keeps its list alive after the lock is released, even if the global one is
// swapped meanwhile.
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
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Log";
}

void Log::Info(std::string_view message) { Write(LogType::Info, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Log::Exception(std::string_view what) { Write(LogType::Exception, what); }

namespace {

// Compares the enumerators by number, so their order in LogType is the order of severity: with
// Warning (1) as the level, Info (0) is held back.
bool ReachesConsole(LogType type) {
    return static_cast<int>(type) >= g_consoleLevel.load(std::memory_order_relaxed);
}

void PrintLine(const std::string& line) {
    const std::string shown = g_consoleColours.load(std::memory_order_relaxed) ? RichTextToAnsi(line) : line;
    // The line and its newline go out in one call, because stdio locks the stream per call and two
    // calls could let another thread's text in between.
    std::fprintf(stderr, "%s\n", shown.c_str());
}

// One named colour of the log texts, as 24-bit ANSI.
const char* NamedColour(std::string_view name) {
    struct Named {
        std::string_view name;
        const char* ansi;
    };
    static constexpr Named kColours[] = {
        {"red", "\x1b[38;2;255;0;0m"},        {"green", "\x1b[38;2;0;200;0m"},
        {"blue", "\x1b[38;2;80;80;255m"},     {"yellow", "\x1b[38;2;255;235;4m"},
        {"cyan", "\x1b[38;2;0;255;255m"},     {"magenta", "\x1b[38;2;255;0;255m"},
        {"white", "\x1b[38;2;255;255;255m"},  {"black", "\x1b[38;2;0;0;0m"},
        {"grey", "\x1b[38;2;128;128;128m"},   {"gray", "\x1b[38;2;128;128;128m"},
        {"orange", "\x1b[38;2;255;165;0m"},   {"purple", "\x1b[38;2;160;32;240m"},
        {"brown", "\x1b[38;2;165;42;42m"},    {"lime", "\x1b[38;2;0;255;0m"},
        {"aqua", "\x1b[38;2;0;255;255m"},     {"teal", "\x1b[38;2;0;128;128m"},
        {"navy", "\x1b[38;2;0;0;128m"},       {"maroon", "\x1b[38;2;128;0;0m"},
        {"olive", "\x1b[38;2;128;128;0m"},    {"silver", "\x1b[38;2;192;192;192m"},
        {"lightblue", "\x1b[38;2;173;216;230m"},
    };
    // The match is exact and case-sensitive: "red" is found, "Red" gives null and its tag is then
    // printed as text.
    for (const Named& c : kColours)
        if (c.name == name) return c.ansi;
    return nullptr;
}

}  // namespace

// Walks the text once, copying plain characters and replacing known tags. ANSI has no nesting, so
// the open tags are tracked here: in "<color=red>a<b>b</b>c</color>" the </b> emits a reset and
// then red again, which keeps c red, and </color> emits a reset alone.
std::string RichTextToAnsi(std::string_view text) {
    constexpr const char* kReset = "\x1b[0m";
    std::string out;
    out.reserve(text.size() + 16);
    std::vector<std::string> colours;  // open colour tags, innermost last
    bool bold = false, italic = false;
    // After a closing tag: back to plain, then whatever is still open.
    auto restore = [&] {
        out += kReset;
        if (bold) out += "\x1b[1m";
        if (italic) out += "\x1b[3m";
        if (!colours.empty()) out += colours.back();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        // A '<' with no '>' after it is no tag and is copied like any other character.
        const std::size_t end = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (end == std::string_view::npos) {
            out += text[i++];
            continue;
        }
        const std::string_view tag = text.substr(i + 1, end - i - 1);
        std::string ansi;
        bool known = true;
        if (tag.starts_with("color=")) {
            std::string_view value = tag.substr(6);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
            // Takes '#' with six or eight digits and reads only the first six: #ff8800 gives 255,
            // 136 and 0, and #ff880080 gives the same.
            if (value.starts_with("#") && (value.size() == 7 || value.size() == 9)) {
                const unsigned long rgb = std::strtoul(std::string(value.substr(1, 6)).c_str(), nullptr, 16);
                ansi = "\x1b[38;2;" + std::to_string((rgb >> 16) & 255) + ";" + std::to_string((rgb >> 8) & 255) +
                       ";" + std::to_string(rgb & 255) + "m";
            } else if (const char* named = NamedColour(value)) {
                ansi = named;
            } else {
                known = false;
            }
            if (known) {
                colours.push_back(ansi);
                out += ansi;
            }
        } else if (tag == "/color") {
            // The check matters because a stray closing tag may arrive with nothing open, and
            // pop_back on an empty vector is undefined.
            if (!colours.empty()) colours.pop_back();
            restore();
        } else if (tag == "b") {
            bold = true;
            out += "\x1b[1m";
        } else if (tag == "/b") {
            // Bold is a flag, not a count, so the first </b> ends it however many <b> came before;
            // italic works the same way.
            bold = false;
            restore();
        } else if (tag == "i") {
            italic = true;
            out += "\x1b[3m";
        } else if (tag == "/i") {
            italic = false;
            restore();
        } else {
            known = false;
        }
        if (!known) {
            out += text.substr(i, end - i + 1);  // not ours: shown as it stands
        }
        i = end + 1;
    }
    // Tags left open must not colour whatever the terminal prints next.
    if (!colours.empty() || bold || italic) out += kReset;
    return out;
}

// The depth test has to come after the printing, since a nested line still goes to the console,
// and before the loop, which is what would recurse.
void Log::Write(LogType type, std::string_view message) {
    std::string text(message);
    // A subscriber's own lines reach the console only.
    if ((t_depth > 0 || g_consoleEcho.load(std::memory_order_relaxed)) && ReachesConsole(type))
        PrintLine(std::string("[") + LogTypeName(type) + "] " + text);
    // A subscriber that logs would recurse without end; its own lines reach
    // the console only.
    if (t_depth > 0) return;
    ++t_depth;
    // The loop runs over a fixed list: a subscriber added during it first hears the next line, and
    // one removed during it may still be called for this one.
    auto subscribers = Snapshot();
    for (const auto& entry : *subscribers) {
        // Catching everything here lets the remaining subscribers run and makes sure the depth is
        // counted down again; otherwise this thread would stop reaching subscribers.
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
    // Copies the list and swaps the copy in, because snapshots in use may still be reading the old
    // one.
    auto next = std::make_shared<EntryList>(*g_subscribers);
    next->push_back({id, std::move(subscriber)});
    g_subscribers = std::move(next);
    return id;
}

// Builds a new list without the id; an unknown id leaves the subscribers as they were.
void Log::Unsubscribe(SubscriptionId id) {
    std::lock_guard lock(g_mutex);
    auto next = std::make_shared<EntryList>();
    for (const auto& entry : *g_subscribers) {
        if (entry.id != id) next->push_back(entry);
    }
    g_subscribers = std::move(next);
}

void Log::SetConsoleLevel(LogType lowest) { g_consoleLevel.store(static_cast<int>(lowest)); }

void Log::SetConsoleEcho(bool on) { g_consoleEcho.store(on); }

void Log::SetConsoleColours(bool on) { g_consoleColours.store(on); }

// Skips the echo switch on purpose of its use: with echo off, a subscriber can still print through
// here. The line gets no level prefix, but its colour tags are translated as usual.
void Log::WriteConsole(LogType type, std::string_view line) {
    if (ReachesConsole(type)) PrintLine(std::string(line));
}

}  // namespace Engine
