/*
 * Gives localization tests a running application and a record of its log, with a choice of data.
 * SetUp starts the application, and the packaged tables are read unless a test calls
 * UseFixtureStyles, which places an in-memory provider in front of them. Messages gather in
 * warnings and errors from before startup, so a test that counts them clears the list first or
 * allows for earlier ones. TearDown undoes the setup, and derived fixtures that override either
 * method must call the base version.
 */
#pragma once
// A headless application whose TARNStyles is a small in-memory fixture:
// English (default), Spanish, and a locale whose code is written "HI" in
// upper case while its translations are stored under "hi". Log warnings and
// errors are collected. The packaged data is found through
// TARN_CONTENT_DIR, which CTest sets to the build tree's content folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Resources.h"
#include "localization/LocalizationManager.h"
#include "localization/TARNStyles.h"

class LocalizationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        // Subscribed before Startup, so problems logged while the application starts are recorded
        // too. The lambda captures this, which makes the Unsubscribe in TearDown necessary.
        _logId = Engine::Log::Subscribe([this](Engine::LogType type, const std::string& message) {
            if (type == Engine::LogType::Warning) warnings.push_back(message);
            if (type == Engine::LogType::Error) errors.push_back(message);
        });
        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
    }
    // The application goes first, while the provider and the log subscription are still in place,
    // so messages logged during shutdown are still collected. The provider is null when the test
    // stayed with the packaged data.
    void TearDown() override {
        app.reset();
        if (_provider) Engine::Resources::RemoveProvider(_provider);
        Engine::Log::Unsubscribe(_logId);
    }

    // Puts the fixture's styles in front of the packaged ones.
    TARN::Settings::TARNStyles* UseFixtureStyles() {
        _provider = std::make_shared<Engine::MemoryResourceProvider>();
        // Stores one locale resource under Localization/Locales/, the path by which the config and
        // the typography below refer to it.
        auto locale = [&](const char* name, const char* display, const char* code) {
            _provider->SetJson(
                std::string("Localization/Locales/") + name,
                {{"type", "Locale"}, {"fields", {{"displayName", display}, {"languageCode", code}}}});
        };
        locale("English", "English", "en");
        locale("Spanish", "Español", "es");
        locale("Hindi", "हिन्दी", "HI");
        // The order here is the order in which the language choice lists the locales.
        _provider->SetJson("Localization/LocalesConfig",
                           Engine::Json::parse(R"({"type": "LocalesConfig", "fields": {"_locales": [
                               {"resource": "Localization/Locales/English"},
                               {"resource": "Localization/Locales/Spanish"},
                               {"resource": "Localization/Locales/Hindi"}]}})"));
        // The entries differ on purpose: "Only/English" has an empty Spanish text, "Lower/Code"
        // has no Spanish one, and "Only/Spanish" lacks the default language. Changing them changes
        // the warning counts expected in the lookup tests.
        _provider->SetJson("Localization/Contents",
                           Engine::Json::parse(R"({"type": "LocaleStringTable", "fields": {"Entries": [
            {"key": "Season/Reward", "_keys": ["en", "es"], "_values": ["Reward {0}", "Premio {0}"]},
            {"key": "Only/English", "_keys": ["en", "es"], "_values": ["English only", ""]},
            {"key": "Lower/Code", "_keys": ["en", "hi"], "_values": ["Hello", "नमस्ते"]},
            {"key": "Two/Args", "_keys": ["en", "es"], "_values": ["{0} vs {1}", "{0} contra {1}"]},
            {"key": "Only/Spanish", "_keys": ["es"], "_values": ["Solo"]}]}})"));
        // The order of the two keys matters: a test expects the key selector to offer them as
        // stored.
        _provider->SetJson("Localization/Labels",
                           Engine::Json::parse(R"({"type": "LocaleStringTable", "fields": {"Entries": [
            {"key": "Common/OK", "_keys": ["en", "es"], "_values": ["OK", "Aceptar"]},
            {"key": "Common/Close", "_keys": ["en"], "_values": ["Close"]}]}})"));
        _provider->SetJson("Localization/Headings",
                           Engine::Json::parse(R"({"type": "LocaleStringTable", "fields": {"Entries": [
            {"key": "Popup/Title", "_keys": ["en", "es"], "_values": ["Notice", "Aviso"]}]}})"));
        // Typography for English and Hindi only: Spanish falls back.
        _provider->SetJson(TARN::Settings::TARNStyles::RESOURCE_PATH,
                           Engine::Json::parse(R"({"type": "TARNStyles", "fields": {
            "localeGuiStylesList": [
              {"key": {"resource": "Localization/Locales/English"},
               "value": {"font_Primary": "Latin-Bold", "font_Secondary": "Latin-Semi", "font_Tertiary": "Latin-Light",
                         "DisplayBoldM": {"size": 52}, "TextLightS": {"FontVariation": "Tertiary", "size": 32, "lineHeight": 4}}},
              {"key": {"resource": "Localization/Locales/Hindi"},
               "value": {"font_Primary": "Devanagari-Bold", "DisplayBoldM": {"size": 47, "letterSpacing": 2}}}],
            "_defaultLocale": {"resource": "Localization/Locales/English"},
            "localesConfig": {"resource": "Localization/LocalesConfig"},
            "uiLabelsLocalizedValues": {"resource": "Localization/Labels"},
            "headingsLocalizedValues": {"resource": "Localization/Headings"},
            "contentLocalizedValues": {"resource": "Localization/Contents"}}})"));
        // Added only once the resources are complete, and before Instance() is asked for, so the
        // styles are found here ahead of the packaged ones.
        Engine::Resources::AddProvider(_provider);
        return TARN::Settings::TARNStyles::Instance();
    }

    // The search ignores letter case, so "hi" finds the locale written "HI". An unknown code gives
    // null. The styles must be available, since Instance() is not checked.
    TARN::Localization::Locale* LocaleNamed(const char* code) {
        return TARN::Settings::TARNStyles::Instance()->GetLocaleFromLanguageCode(code);
    }
    // Counts messages, not occurrences: a warning containing the text twice adds 1.
    int WarningsContaining(const std::string& text) const {
        int n = 0;
        for (const std::string& w : warnings) n += w.find(text) != std::string::npos;
        return n;
    }

    std::unique_ptr<Engine::Application> app;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    // Kept so that TearDown can hand the same provider back to RemoveProvider.
    std::shared_ptr<Engine::MemoryResourceProvider> _provider;
    Engine::Log::SubscriptionId _logId = 0;
};
