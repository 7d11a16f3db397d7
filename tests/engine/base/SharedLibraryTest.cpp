/*
 * Checks that a library is opened on first use, that a failed open is remembered and logged once,
 * and that a missing function is logged by name. Error lines are gathered by a subscriber while
 * the console level hides them from the test output.
 */
#include "engine/base/SharedLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

// Collects error lines for as long as it lives. The vector is declared before the subscription so
// that it exists when the first line arrives. The callback holds this, so the object must stay
// where it was created.
struct ErrorLines {
    std::vector<std::string> lines;
    Engine::Log::SubscriptionId id = Engine::Log::Subscribe([this](Engine::LogType type, const std::string& line) {
        if (type == Engine::LogType::Error) lines.push_back(line);
    });
    ~ErrorLines() { Engine::Log::Unsubscribe(id); }
};

TEST(SharedLibraryTest, AMissingLibraryIsLoggedOnceAndResolvesToNull) {
    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
    ErrorLines errors;
    Engine::SharedLibrary library("libtarn-no-such-library.so.1", "the test's feature");
    EXPECT_FALSE(library.Loaded());
    EXPECT_FALSE(library.Load());
    EXPECT_EQ(library.Symbol("anything"), nullptr);
    EXPECT_FALSE(library.Load());
    EXPECT_FALSE(library.Loaded());
    EXPECT_NE(library.Error().find("libtarn-no-such-library.so.1"), std::string::npos) << library.Error();
    // Two Load calls and one Symbol call all failed, yet only the first may log.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("Cannot load libtarn-no-such-library.so.1 (the test's feature is off)"),
              std::string::npos)
        << errors.lines[0];
    Engine::Log::SetConsoleLevel(Engine::LogType::Info);
}

TEST(SharedLibraryTest, APresentLibraryResolvesItsFunctionsAndNamesAMissingOne) {
    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
    ErrorLines errors;
    Engine::SharedLibrary library("libm.so.6", "maths");
    EXPECT_FALSE(library.Loaded());  // nothing opens before the first use
    // Resolve opens the library by itself; no Load call comes before it.
    const auto cosine = library.Resolve<double (*)(double)>("cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_TRUE(library.Loaded());
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(library.Error().empty());
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_EQ(library.Symbol("tarn_no_such_function"), nullptr);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], "Cannot find tarn_no_such_function in libm.so.6");
    Engine::Log::SetConsoleLevel(Engine::LogType::Info);
}

}  // namespace
