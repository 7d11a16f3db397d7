// The start-up routine in a headless app: the first entry into the auth
// scene makes the services, settles the A/B bucket and the tracking status
// and hands over to the sign-in two seconds later; a second entry in the
// same process goes straight to the sign-in.
#include <vector>

#include "app/AppTypes.h"
#include "app/analytics/AppTrackingTransparencyManager.h"
#include "app/screens/Screen_Splash.h"
#include "app/sound/SoundManager.h"
#include "app/startup/InitializationManager.h"
#include "app/startup/RemoteConfigService.h"
#include "engine/kernel/Time.h"
#include "popups/PopupTypes.h"
#include "tests/app/auth/AuthFixture.h"

namespace {

using TARN::Startup::InitializationManager;
using Tracking = TARN::Analytics::AppTrackingTransparencyManager;

class StartupSequenceTest : public AuthFixture {
protected:
    void SetUp() override {
        // The types the main canvas and the screens' templates name, as the program registers them.
        TARN::Popups::RegisterPopupTypes();
        TARN::RegisterAppTypes();
        AuthFixture::SetUp();
        Tracking::Status = Tracking::TrackingStatus::NOT_DETERMINED;
        GlobalData::ConfigVariants.clear();
        GlobalData::UserVariantBucket = 0;
        UseOfflineBackend();
        // Start-up brings its own navigator, on the main canvas.
        Engine::DestroyImmediate(screens->GetGameObject());
        screens = nullptr;
        TARN::UI::ScreensController::onScreenShow.push_back([this](TARN::UI::ScreenBase* screen) {
            if (dynamic_cast<TARN::UI::Screen_Splash*>(screen)) ++splashes;
        });
    }
    void TearDown() override {
        TARN::UI::ScreensController::onScreenShow.clear();
        AuthFixture::TearDown();
        Tracking::Status = Tracking::TrackingStatus::NOT_DETERMINED;
    }
    InitializationManager* StartUp() {
        return Engine::GameObject::Create("InitializationManager")->AddComponent<InitializationManager>();
    }
    bool OnSignInScreen() const {
        auto* navigator = TARN::UI::ScreensController::instance();
        return navigator && dynamic_cast<TARN::Screens::Screen_Auth*>(navigator->Current());
    }

    int splashes = 0;
};

}  // namespace

TEST_F(StartupSequenceTest, TheFirstEntryHandsOverTwoSecondsAfterTheTrackingStatusIsSettled) {
    StartUp();
    double settledAt = -1.0;
    ASSERT_TRUE(FramesUntil([&] {
        if (settledAt < 0 && Tracking::Status != Tracking::TrackingStatus::NOT_DETERMINED)
            settledAt = Engine::Time::time();
        return environmentChecks > 0;
    }));
    const double handedOverAt = Engine::Time::time();
    EXPECT_TRUE(Tracking::IsStatusApproved());
    EXPECT_NEAR(handedOverAt - settledAt, 2.0, 0.1);
    EXPECT_TRUE(GlobalData::SessionInitialized);
    EXPECT_EQ(splashes, 1);
    EXPECT_FALSE(TARN::Audio::SoundManager::isNull()) << "the long-lived services exist";

    // The packaged document is valid: its split is taken, and the bucket is
    // the kept player id's.
    ASSERT_TRUE(GlobalData::ConfigVariants.count("force-signup-split"));
    const std::string player = preferences->GetString(TARN::Startup::RemoteConfigService::PLAYER_ID_KEY);
    ASSERT_FALSE(player.empty());
    EXPECT_EQ(GlobalData::UserVariantBucket, InitializationManager::GetABVariantInt(player));
    ASSERT_TRUE(FramesUntil([&] { return OnSignInScreen(); }));
}

TEST_F(StartupSequenceTest, ASecondEntryGoesStraightToTheSignIn) {
    GlobalData::SessionInitialized = true;
    StartUp();
    ASSERT_TRUE(FramesUntil([&] { return environmentChecks > 0; }));
    EXPECT_LT(Engine::Time::time(), 1.0) << "no two-second wait";
    EXPECT_EQ(splashes, 0);
    EXPECT_TRUE(TARN::Audio::SoundManager::isNull()) << "no services made";
    EXPECT_EQ(Tracking::Status, Tracking::TrackingStatus::NOT_DETERMINED);
}

TEST_F(StartupSequenceTest, TheDevelopersOverrideReplacesTheComputedBucket) {
    InitializationManager* startup = StartUp();
    startup->_overrideUserVariant = true;
    startup->o_userVariant = 7;
    ASSERT_TRUE(FramesUntil([&] { return environmentChecks > 0; }));
    EXPECT_EQ(GlobalData::UserVariantBucket, 7);
    EXPECT_TRUE(GlobalData::ConfigVariants.count("force-signup-split")) << "the remote settings still apply";
}
