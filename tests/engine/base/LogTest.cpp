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
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], std::make_pair(LogType::Info, std::string("a")));
    EXPECT_EQ(seen[3], std::make_pair(LogType::Exception, std::string("d")));
}

TEST(Log, SubscriberThatLogsDoesNotRecurseAndOtherThreadsReachIt) {
    std::atomic<int> calls{0};
    auto id = Log::Subscribe([&](LogType, const std::string&) {
        ++calls;
        Log::Info("from inside the subscriber");
    });
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([] { for (int j = 0; j < 50; ++j) Log::Info("t"); });
    for (auto& t : threads) t.join();
    Log::Unsubscribe(id);
    EXPECT_EQ(calls.load(), 200);
}
