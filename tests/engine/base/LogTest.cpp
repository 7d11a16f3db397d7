/*
 * Checks how log lines reach subscribers, how a subscriber that logs is kept from recursing, and
 * how rich text tags turn into ANSI escapes. The subscriber list is shared by the whole process,
 * so each subscribing test keeps its id and unsubscribes before its captured locals go out of
 * scope.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using Engine::Log;
using Engine::LogType;

TEST(Log, SubscribersSeeEveryLevelUntilUnsubscribed) {
    std::vector<std::pair<LogType, std::string>> seen;
    auto id = Log::Subscribe([&](LogType t, const std::string& m) { seen.emplace_back(t, m); });
    Log::Info("a");
    Log::Warning("b");
    Log::Error("c");
    Log::Exception(std::runtime_error("d"));
    Log::Unsubscribe(id);
    Log::Info("after");
    // Four and not five, because the line logged after Unsubscribe must not arrive. The ASSERT
    // also keeps the indexing below in range.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], std::make_pair(LogType::Info, std::string("a")));
    EXPECT_EQ(seen[3], std::make_pair(LogType::Exception, std::string("d")));
}

TEST(Log, SubscriberThatLogsDoesNotRecurseAndOtherThreadsReachIt) {
    std::atomic<int> calls{0};
    auto id = Log::Subscribe([&](LogType, const std::string&) {
        // Atomic, so the count holds even if several threads run this callback at once.
        ++calls;
        Log::Info("from inside the subscriber");
    });
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([] { for (int j = 0; j < 50; ++j) Log::Info("t"); });
    for (auto& t : threads) t.join();
    Log::Unsubscribe(id);
    // 4 threads with 50 lines each give 200; the nested Info calls must add nothing.
    EXPECT_EQ(calls.load(), 200);
}

TEST(Log, ColourTagsBecomeAnsiAndUnknownTagsStay) {
    struct Case {
        const char* text;
        const char* ansi;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"<color=yellow>ball</color>", "\x1b[38;2;255;235;4mball\x1b[0m"},
        {"<color=#ff8000>hex</color>", "\x1b[38;2;255;128;0mhex\x1b[0m"},
        {"<color=\"red\">q</color>", "\x1b[38;2;255;0;0mq\x1b[0m"},
        // An inner colour ends back in the outer one.
        {"<color=red>a<color=green>b</color>c</color>",
         "\x1b[38;2;255;0;0ma\x1b[38;2;0;200;0mb\x1b[0m\x1b[38;2;255;0;0mc\x1b[0m"},
        {"<b>bold</b>", "\x1b[1mbold\x1b[0m"},
        // Left open: the colour still ends with the text.
        {"<color=blue>open", "\x1b[38;2;80;80;255mopen\x1b[0m"},
        {"a < b and <size=3>x</size> or <color=nope>y", "a < b and <size=3>x</size> or <color=nope>y"},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::RichTextToAnsi(c.text), c.ansi) << c.text;
}
