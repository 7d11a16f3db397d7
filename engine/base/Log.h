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
};

}  // namespace Engine
