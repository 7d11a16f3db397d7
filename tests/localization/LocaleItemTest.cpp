// The stored form of a string item: two parallel lists rebuilt into one map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "localization/LocaleItem.h"

namespace {

using TARN::Localization::LocaleStringItem;

// The lists pair up by index: 0 gives en=First, 1 gives es=Premio, and 2 repeats en, so "Second"
// is dropped with one warning.
TEST(LocaleItemTest, ALanguageCodeStoredTwiceKeepsTheFirstTranslationWithAWarning) {
    std::vector<std::string> warnings;
    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
    // The lambda holds a reference to the local warnings list, so it has to be unsubscribed before
    // the test ends.
    const auto id = Engine::Log::Subscribe([&](Engine::LogType type, const std::string& message) {
        if (type == Engine::LogType::Warning) warnings.push_back(message);
    });
    LocaleStringItem item;
    Engine::FromJson(Engine::Json::parse(R"({"key": "Season/Reward", "_keys": ["en", "es", "en"],
                                              "_values": ["First", "Premio", "Second"]})"),
                     item);
    Engine::Log::Unsubscribe(id);

    ASSERT_NE(item.Find("en"), nullptr);
    EXPECT_EQ(*item.Find("en"), "First");
    EXPECT_EQ(*item.Find("es"), "Premio");
    // A fatal check, because the next line reads element 0.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'en' is stored twice"), std::string::npos);

    // Written back as the two lists, duplicates gone, order kept.
    const Engine::Json written = Engine::ToJson(item);
    // Json arrays compare in order, so this also fails if the keys come back sorted or rearranged
    // differently from their first appearance.
    EXPECT_EQ(written["_keys"], Engine::Json::parse(R"(["en", "es"])"));
    EXPECT_EQ(written["_values"], Engine::Json::parse(R"(["First", "Premio"])"));
}

}  // namespace
