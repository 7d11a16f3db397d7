#pragma once
// The one log of the process: three levels plus an exception form, written to
// stderr and handed to every subscriber. Any thread may log; subscribers are
// called on the logging thread, so they must not touch scene objects.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Info = 0, Warning = 1, Error = 2, Exception = 3 };

const char* LogTypeName(LogType type);

class Log {
public:
    using Subscriber = std::function<void(LogType type, const std::string& message)>;
    using SubscriptionId = std::uint64_t;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& e);
    static void Exception(std::string_view what);
    static void Write(LogType type, std::string_view message);

    // Subscribers receive every line from every thread. The id removes it again.
    static SubscriptionId Subscribe(Subscriber subscriber);
    static void Unsubscribe(SubscriptionId id);

    // Lowest level that reaches stderr (subscribers always see everything).
    // Tests raise it to keep their output readable.
    static void SetConsoleLevel(LogType lowest);

    // Off: lines reach the subscribers only, for a subscriber that writes
    // the console itself (the batch-mode mirror). Lines logged from inside a
    // subscriber still reach the console.
    static void SetConsoleEcho(bool on);
    // Writes one line to stderr as it stands, if its level reaches the
    // console; subscribers never see it.
    static void WriteConsole(LogType type, std::string_view line);

    // On a terminal, colour tags (<color=yellow>, <color=#ff8800>, <b>, <i>
    // and their closing tags) become ANSI colours; elsewhere the text stays
    // as it was logged. The default follows whether stderr is a terminal.
    static void SetConsoleColours(bool on);
};

// The text with its colour tags turned into ANSI escape sequences.
std::string RichTextToAnsi(std::string_view text);

}  // namespace Engine
