#pragma once
// A real league match, headless, with the game's screen navigator on the
// main canvas: the kick-off action shows the HUD from its template and
// starts its countdown, as in the football scene. Time is the engine's own
// clock, stepped one frame at a time.
#include "tests/screens/match/GameServices.h"
#include <string>
#include <utility>
#include <vector>

#include "app/screens/MainCanvas.h"
#include "data/backend/api/dummy/DummyResponses.h"
#include "app/screens/ScreensController.h"
#include "data/backend/api/dummy/OfflineStore.h"
#include "engine/base/FileSystem.h"
#include "engine/kernel/Time.h"
#include "tests/support/TempFolder.h"
#include "match/cameras/TimeControl.h"
#include "screens/match/hud/Screen_LeagueHUD.h"
#include "tests/match/support/PlayedMatchFixture.h"

class HudMatchFixture : public PlayedMatchFixture {
protected:
    using Screen_LeagueHUD = TARN::Screens::Screen_LeagueHUD;

    void SetUp() override {
        EnsureGameServices();
        // The offline backend and the preferences write into a folder of the test's own.
        Engine::FileSystem::SetDataDirOverride(_data.Path());
        PlayedMatchFixture::SetUp();
        // A player's match plays the line-ups' own skills: the shipped ones.
        GiveSkills(*TARN::GlobalData::LocalUserProfile, 0);
        GiveSkills(*TARN::GlobalData::CurrentOpponentProfile, 2);
        // The HUD's kick-off hooks, as the screens install them at start-up.
        TARN::Screens::InstallMatchHudSeams();
        // The football scene's time control, which the HUD's speed buttons drive.
        Engine::GameObject::Create("TimeControl")->AddComponent<TARN::Cameras::TimeControl>();
        ASSERT_NE(TARN::UI::MainCanvas::Instance(), nullptr);
        screens = TARN::UI::ScreensController::instance();
        ASSERT_NE(screens, nullptr);
    }

    void TearDown() override {
        PlayedMatchFixture::TearDown();
        TARN::API::OfflineStore::ResetShared();
        Engine::FileSystem::SetDataDirOverride({});
    }

public:
    // Both are used by the window test too.
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
    static std::string TextOf(const Engine::Ref<TARN::UI::Components::TARNDynamicText>& text) {
        return text ? text->GetTextRenderer()->GetText() : "<none>";
    }
    static void GiveSkills(TARN::UserProfileBaseResult& profile, std::size_t first) {
        const auto& ids = TARN::API::DummyResponses::SkillIds();
        for (const auto& record : profile.team) {
            record->skills = std::make_shared<TARN::DudAzezIkillsBlend>();
            record->skills->blend = 0.5f;
            record->skills->skill1->id = ids[first % ids.size()];
            record->skills->skill2->id = ids[(first + 1) % ids.size()];
            record->skills->skill1->level = record->skills->skill2->level = 1;
        }
    }

protected:
    Screen_LeagueHUD* Hud() const { return screens ? dynamic_cast<Screen_LeagueHUD*>(screens->Current()) : nullptr; }

    // What the HUD's countdown shows: "2", "1", "0", "GO" or "" (nothing).
    std::string CountdownShown() const {
        Screen_LeagueHUD* hud = Hud();
        if (!hud) return "";
        std::string shown;
        for (int i = 0; i < static_cast<int>(hud->_countdownObjs.size()); ++i)
            if (Shown(hud->_countdownObjs[i])) shown += std::to_string(i);
        if (Shown(hud->_gameOnObj)) shown += "GO";
        return shown;
    }

    // Frames until `done` (or `limit` frames); true when it held.
    template <typename Done>
    bool FramesUntil(Done done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            app->Frame();
        }
        return done();
    }

    // Each change of what `probe` reads, with the game time it began, over `seconds`.
    template <typename Probe>
    std::vector<std::pair<std::string, double>> Record(Probe probe, double seconds) {
        std::vector<std::pair<std::string, double>> changes;
        const double end = Engine::Time::time() + seconds;
        while (Engine::Time::time() < end) {
            const std::string now = probe();
            if (changes.empty() || changes.back().first != now) changes.emplace_back(now, Engine::Time::time());
            app->Frame();
        }
        return changes;
    }

    TARN::UI::ScreensController* screens = nullptr;
    TestSupport::TempFolder _data;
};
