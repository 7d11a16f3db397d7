// The localised text components on the toolkit's Text: which text they show
// for a key, their format arguments, the locale following, and the dynamic
// text shown exactly as passed.
#include <string>
#include <vector>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/World.h"
#include "localization/components/TARNDynamicText.h"
#include "localization/components/TARNText.h"
#include "tests/localization/LocalizationFixture.h"

namespace {

using TARN::Localization::LocalizationManager;
using TARN::Settings::StyleType;
using TARN::UI::Components::TARNDynamicText;
using TARN::UI::Components::TARNText;
using TARN::UI::Components::TARNUIText;

// Each test starts with the fixture's styles loaded and a new active scene, and builds its text
// objects itself. Locale changes go through the styles, so a test can switch language while its
// components are alive.
class TextComponentsTest : public LocalizationFixture {
protected:
    // The base set-up runs first because the styles are taken from it. The ASSERT returns from
    // SetUp on null, and gtest then skips the test body, so no test dereferences a null styles
    // pointer.
    void SetUp() override {
        LocalizationFixture::SetUp();
        styles = UseFixtureStyles();
        ASSERT_NE(styles, nullptr);
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Test"));
    }
    template <typename T = TARNText>
    T* MakeText(const std::string& key, StyleType style = StyleType::Display_Bold_M) {
        // The style is set before the key, so the text is already in the wanted style when the key
        // is resolved. Changes made afterwards by a test therefore start from a fully set-up
        // component.
        auto* text = Engine::GameObject::Create("Text")->AddComponent<T>();
        text->SetStyleType(style);
        text->SetLocaleItemKey(key);
        return text;
    }
    static std::string Shown(TARNText* t) { return t->GetTextRenderer()->GetText(); }

    TARN::Settings::TARNStyles* styles = nullptr;
};

TEST_F(TextComponentsTest, AKeyShowsItsTextInTheStylesFontAndSizeWhateverItsLetterCase) {
    // The key is deliberately written in mixed case. Font and size both come from the default
    // style, Display_Bold_M, in the starting locale.
    TARNUIText* label = MakeText<TARNUIText>("COMMON/ok");
    EXPECT_EQ(Shown(label), "OK");
    EXPECT_EQ(label->GetTextRenderer()->GetFontName(), "Latin-Bold");
    EXPECT_EQ(label->GetTextRenderer()->GetFontSize(), 52.0f);
}

TEST_F(TextComponentsTest, FormatArgumentsFillThePlaceholdersOrAreLoggedAndLeftOut) {
    // The shown text and the logged error are checked separately, because a placeholder message
    // such as [INVALID KEY] is a normal result here and not a format error.
    struct Case {
        const char* name;
        const char* key;
        std::vector<std::string> parameters;
        const char* shown;
        bool formatError;
    };
    const Case cases[] = {
        {"no arguments: unformatted", "Season/Reward", {}, "Reward {0}", false},
        {"one argument for {0}", "Season/Reward", {"100"}, "Reward 100", false},
        {"one argument for {0} and {1}", "Two/Args", {"A"}, "{0} vs {1}", true},
        {"an invalid key", "No/Such/Key", {"x"}, "[INVALID KEY]", false},
        {"no text in the current or default locale", "Only/Spanish", {"x"}, "[MISSING TRANSLATION]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TARNText* text = Engine::GameObject::Create("Text")->AddComponent<TARNText>();
        text->SetLocaleItemKey(c.key);
        // Drops whatever setting the key has logged, so that the check below sees only what
        // SetParameters logs.
        errors.clear();
        text->SetParameters(c.parameters);
        EXPECT_EQ(Shown(text), c.shown);
        // The emptiness test must come first, since back() on an empty container is undefined. One
        // argument for "{0} vs {1}" logs the error and leaves both placeholders, not "A vs {1}".
        const bool logged = !errors.empty() && errors.back().starts_with("Can not apply parameters");
        EXPECT_EQ(logged, c.formatError);
    }
}

TEST_F(TextComponentsTest, ALocaleChangeReResolvesTextArgumentsAndFontButKeepsTheSize) {
    TARNText* versus = MakeText("Two/Args");
    versus->SetParameters({"Lions", "Tigers"});
    EXPECT_EQ(Shown(versus), "Lions vs Tigers");

    // The arguments are not passed again: the component keeps Lions and Tigers and fills them into
    // the new locale's pattern.
    styles->SetCurrentLocale(LocaleNamed("es"));
    EXPECT_EQ(Shown(versus), "Lions contra Tigers");
    styles->SetCurrentLocale(LocaleNamed("hi"));
    // Hindi has no text of its own: English again, in the Hindi font.
    EXPECT_EQ(Shown(versus), "Lions vs Tigers");
    EXPECT_EQ(versus->GetTextRenderer()->GetFontName(), "Devanagari-Bold");
    EXPECT_EQ(versus->GetTextRenderer()->GetFontSize(), 52.0f) << "sizes follow only RefreshTextStyle";
    // The locale change alone swapped the font but left 52; this call takes the Hindi size, 47.
    versus->RefreshTextStyle();
    EXPECT_EQ(versus->GetTextRenderer()->GetFontSize(), 47.0f);
}

TEST_F(TextComponentsTest, AnUnknownKeyKeepsTheTextAndAppendingReResolvesFirst) {
    TARNText* reward = MakeText("Season/Reward");
    // One letter too many makes the key unknown. The component already has a valid key, so it
    // keeps both key and text instead of showing [INVALID KEY], and reports the failure through
    // its key message.
    reward->SetLocaleItemKey("Season/Rewards");
    EXPECT_EQ(Shown(reward), "Reward {0}");
    EXPECT_EQ(reward->LocaleItemKey(), "Season/Reward");
    EXPECT_EQ(reward->GetLocaleKeyMessage(), "No key found on Contents");

    reward->AppendLocalisedText("...");
    // Each append starts from the freshly resolved text, so the second call gives "Reward {0}..."
    // again and not six dots.
    reward->AppendLocalisedText("...");
    EXPECT_EQ(Shown(reward), "Reward {0}...");
}

TEST_F(TextComponentsTest, DynamicTextIsShownExactlyInTheLocalesStyle) {
    auto* name = Engine::GameObject::Create("Name")->AddComponent<TARNDynamicText>();
    name->SetStyleType(StyleType::Text_Light_S);
    // Placeholder, markup and an unclosed brace would each change or fail if the string went
    // through formatting or tag handling.
    name->SetDynamicText("{0} <b>Ana</b> {");
    EXPECT_EQ(name->GetTextRenderer()->GetText(), "{0} <b>Ana</b> {");
    EXPECT_EQ(name->GetTextRenderer()->GetFontName(), "Latin-Light");
    EXPECT_EQ(name->GetTextRenderer()->GetFontSize(), 32.0f);
    EXPECT_EQ(name->GetTextRenderer()->GetLineSpacing(), 4.0f);
}

TEST_F(TextComponentsTest, EachTextListensForLocaleChangesUntilItIsDestroyed) {
    // Counts are compared with this baseline, so callbacks registered by others do not matter.
    const std::size_t before = LocalizationManager::LocaleChangedCallbackCount();
    TARNText* text = MakeText("Season/Reward");
    app->Frame();
    EXPECT_EQ(LocalizationManager::LocaleChangedCallbackCount(), before + 1);
    Engine::DestroyImmediate(text->GetGameObject());
    EXPECT_EQ(LocalizationManager::LocaleChangedCallbackCount(), before);
    styles->SetCurrentLocale(LocaleNamed("es"));  // must not reach the destroyed text
}

TEST_F(TextComponentsTest, TheDesignersRefreshRegistersNoSecondCallbackAndResolvesTheTexts) {
    const std::size_t before = LocalizationManager::LocaleChangedCallbackCount();
    TARNText* reward = MakeText("Season/Reward");
    app->Frame();
    // Written straight to the renderer, past the key, so only a real re-resolve can bring "Reward
    // {0}" back.
    reward->GetTextRenderer()->SetText("stale");
    styles->RefreshLocalizationCallbacks();
    EXPECT_EQ(LocalizationManager::LocaleChangedCallbackCount(), before + 1);
    EXPECT_EQ(Shown(reward), "Reward {0}");
}

}  // namespace
