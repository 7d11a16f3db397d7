/*
 * Builds a small running game around the league screens, so that a test can show a screen, press
 * its controls and run frames until the backend has answered. SetUp works from the outside in:
 * data folder and static state, type registration, application, scene objects, backend, and last
 * the loaded seasons and profile. Much of that state is static and shared by the whole binary, so
 * TearDown has to give it back for the next test. Requests made by the screens pass through the
 * recording backend, which notes them and hands them on, and the tests read its record afterwards.
 */
#pragma once
// The league screens headless, on the real offline backend in a temp data
// folder: one scene with a canvas carrying the screen navigator and the
// popup stack, the GlobalData service with the packaged arena catalogue,
// the seasons and the profile loaded as the sign-in leaves them. The
// backend client records the match calls the screens make and then
// answers them as the offline backend does.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "characters/CharacterTypes.h"
#include "characters/look/LookTypes.h"
#include "characters/look/VidAdurConfigurator.h"
#include "core/config/Configs.h"
#include "data/environment/ConfigApp.h"
#include "engine/render/RenderComponents.h"
#include "app/popups/PopUpsController.h"
#include "app/screens/ScreensController.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/api/dummy/OfflineStore.h"
#include "data/backend/api/dummy/TARNGameAPIDummy.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextRegistration.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/interaction/UIControlTypes.h"
#include "localization/LocalizationTypes.h"
#include "match/eventlog/DockerStateTracker.h"
#include "popups/GlobalDataPopupHooks.h"
#include "popups/PopupTypes.h"
#include "screens/ScreenTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PackagedContent.h"
#include "tests/support/TempFolder.h"
#include "ui/WidgetTypes.h"

namespace LeagueTests {

// The offline backend, with a record of the match calls made of it.
class RecordingBackend : public TARN::API::TARNGameAPIDummy {
public:
    // Filled by position in the overrides below, so the order of the three strings matters. A
    // league request has no id yet and leaves it empty.
    struct Call {
        std::string operation, seasonId, id;  // id: the match id, or the friend's user id
    };
    // Each call is noted before it is passed on, so it is listed even while its answer is pending
    // or when it fails. Nothing here empties the list; a test that wants only its own calls clears
    // it first.
    std::vector<Call> calls;
    // Counts league requests and challenges only; aborts and starts go through uncounted.
    int answered = 0;  // match requests answered so far

    void RequestTournamentMatch(const std::string& seasonId,
                                TARN::API::APICallback<TARN::TournamentResult> callback) override {
        calls.push_back({"request", seasonId, ""});
        TARNGameAPIDummy::RequestTournamentMatch(seasonId, Counted(std::move(callback)));
    }
    // The offline backend has no friends; a challenge is answered like a league match.
    void RequestTournamentMatch(const std::string& seasonId, const std::string& userId,
                                TARN::API::APICallback<TARN::TournamentResult> callback) override {
        calls.push_back({"challenge", seasonId, userId});
        // The user id lives on in the record alone: the base is called with the season and no
        // friend.
        TARNGameAPIDummy::RequestTournamentMatch(seasonId, Counted(std::move(callback)));
    }
    void AbortTournamentEvent(const std::string& seasonId, const std::string& matchId,
                              TARN::API::APICallback<TARN::TournamentResult> callback) override {
        calls.push_back({"abort", seasonId, matchId});
        TARNGameAPIDummy::AbortTournamentEvent(seasonId, matchId, std::move(callback));
    }
    void StartTournamentEvent(const std::string& seasonId, const std::string& matchId,
                              const TARN::API::CharacterList& team,
                              TARN::API::APICallback<TARN::TournamentResult> callback) override {
        calls.push_back({"start", seasonId, matchId});
        // Overwritten by each start, so it holds the team of the latest one.
        startTeam = team;
        TARNGameAPIDummy::StartTournamentEvent(seasonId, matchId, team, std::move(callback));
    }
    TARN::API::CharacterList startTeam;

private:
    // Wraps a callback so that its answer is counted first, which lets code inside the callback
    // see itself included: a request and then a challenge, both answered, give 2. The result is
    // not looked at, so failures count too. The wrapper keeps a bare pointer to this backend,
    // which must therefore outlive the pending answers.
    TARN::API::APICallback<TARN::TournamentResult> Counted(TARN::API::APICallback<TARN::TournamentResult> callback) {
        return [this, callback](const auto& result) {
            ++answered;
            callback(result);
        };
    }
};

class LeagueFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::UsePackagedContent();
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        // Comes before the shared store is reset, so that the store's next use starts from the
        // temp folder and not from the real data.
        Engine::FileSystem::SetDataDirOverride(temp.Path());
        TARN::API::OfflineStore::ResetShared();
        TARN::GlobalData::ResetClassState();
        // GlobalData gets only a bare pointer; the fixture owns the store, and TearDown takes the
        // pointer back before the store goes.
        preferences = std::make_unique<Engine::PreferenceStore>(temp / "preferences.json");
        TARN::GlobalData::SetPreferenceStore(preferences.get());
        // All the types are registered before the application starts and before the first object
        // is created from them.
        Engine::UI::RegisterUIComponentTypes();
        Engine::UI::RegisterTextComponentTypes();
        Engine::UI::RegisterUIControlTypes();
        TARN::Localization::RegisterLocalizationTypes();
        TARN::UI::RegisterWidgetTypes();
        Corvane::Character::RegisterCharacterTypes();
        // What the VurAvur portraits need, as start-up provides it.
        TARN::DudAzezi::RegisterLookTypes();
        Engine::RegisterRenderComponentTypes();
        QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>("AppSettings.json");
        TARN::RegisterAppTypes();
        TARN::Popups::RegisterPopupTypes();
        TARN::Screens::RegisterScreenTypes();

        Engine::ApplicationSettings settings;
        settings.batchmode = true;
        settings.firstScene = -1;
        app = std::make_unique<Engine::Application>(settings);
        app->Startup();
        // The binary installs the game's services, among them the batch-mode
        // rule that the first error ends the run; these screens log errors
        // on purpose (a refused unlock), so that rule stays off here.
        TARN::Scripts::Misc::DockerStateTracker::Shutdown();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("MainMenu"));
        Engine::GameObject* canvas = Engine::GameObject::Create("MainCanvas");
        canvas->AddComponent<Engine::UI::RectTransform>();
        canvas->AddComponent<Engine::UI::Canvas>();
        screens = Engine::GameObject::Create("ScreensController", canvas->GetTransform())
                      ->AddComponent<TARN::UI::ScreensController>();
        popups = Engine::GameObject::Create("PopUpsController", canvas->GetTransform())
                     ->AddComponent<TARN::UI::PopUpsController>();
        globalData = Engine::GameObject::Create("GlobalData")->AddComponent<TARN::GlobalData>();
        globalData->arenaData = Engine::Resources::Load<TARN::ArenaData>("Match/ArenaData");
        // The hooks are static, so those left by earlier code are removed before the popups
        // install theirs.
        TARN::GlobalDataHooks::Clear();
        TARN::Popups::InstallGlobalDataHooks();

        // Drops a backend installed earlier, then installs the recording one. This has to come
        // before the loading below, which already sends requests. The fixture keeps its own share
        // to read the record from.
        TARN::API::APIManager::DestroyInstance();
        backend = std::make_shared<RecordingBackend>();
        TARN::API::APIManager::Install(backend);
        // A fatal failure in here returns only from the helper, but Google Test then skips the
        // test body, so tests may rely on both the season and the profile.
        LoadSeasonsAndProfile();
    }
    void TearDown() override {
        TARN::API::APIManager::DestroyInstance();
        // The application goes while the hooks and the preference store are still in place, so
        // objects that use them as they close still find them.
        app.reset();
        TARN::GlobalDataHooks::Clear();
        TARN::GlobalData::SetPreferenceStore(nullptr);
        TARN::GlobalData::ResetClassState();
        TARN::API::OfflineStore::ResetShared();
        Engine::FileSystem::SetDataDirOverride({});
    }

    template <typename F>
    bool FramesUntil(F done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        // The limit is wall time, since it guards against an answer that never comes. It is looked
        // at between frames only, and after the condition, so a condition that already holds
        // succeeds without a frame.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app->Frame();
        }
        return true;
    }
    // Frames for `seconds` of game time.
    void Seconds(double seconds) {
        // Measured in game time, unlike the limit above; the last frame may run a little past the
        // end, and 0 seconds runs no frame.
        const double end = Engine::Time::time() + seconds;
        while (Engine::Time::time() < end) app->Frame();
    }
    // Leaves the global data as the screens expect it. The seasons come first, so that the
    // selected season is set before the profile is asked for. The callbacks tell only that an
    // answer came, not that it held data, which is why both results are asserted at the end.
    void LoadSeasonsAndProfile() {
        bool seasons = false, profile = false;
        globalData->UpdateSeasonsData([&](const auto&) { seasons = true; });
        ASSERT_TRUE(FramesUntil([&] { return seasons; }));
        TARN::GlobalData::SelectedSeason = globalData->GetGlobalSeason();
        globalData->UpdateProfileData([&](auto) { profile = true; });
        ASSERT_TRUE(FramesUntil([&] { return profile; }));
        ASSERT_TRUE(TARN::GlobalData::SelectedSeason);
        ASSERT_TRUE(TARN::GlobalData::LocalUserProfile);
    }
    template <typename T>
    T* Current() const {
        // Null when another screen is showing or none is, so tests check it before use.
        return dynamic_cast<T*>(screens->Current());
    }
    // The record cut down to its operation names, in call order, for comparing a whole flow at
    // once, such as "request" then "abort".
    std::vector<std::string> Operations() const {
        std::vector<std::string> out;
        for (const auto& call : backend->calls) out.push_back(call.operation);
        return out;
    }

    // Declared first and so destroyed last: the preferences file lies inside this folder.
    TestSupport::TempFolder temp;
    std::unique_ptr<Engine::PreferenceStore> preferences;
    std::unique_ptr<Engine::Application> app;
    // These three are not owned here. They point to components in the application's scene and must
    // not be used once the application is reset.
    TARN::UI::ScreensController* screens = nullptr;
    TARN::UI::PopUpsController* popups = nullptr;
    TARN::GlobalData* globalData = nullptr;
    std::shared_ptr<RecordingBackend> backend;
    TestSupport::LogCapture log;
};

}  // namespace LeagueTests
