// The account and rating popups from their templates: the guest sign-up
// closes itself for a full account and otherwise starts the guest upgrade
// back in the auth scene; closing the delete-account popup closes the
// popups under it too.
#include <gtest/gtest.h>

#include "app/scenes/SceneIndex.h"
#include "app/scenes/ScenesController.h"
#include "data/global/GlobalData.h"
#include "engine/kernel/SceneManager.h"
#include "popups/Popup_AccountAndRating.h"
#include "popups/Popup_GenericMessage.h"
#include "tests/popups/PopupFixture.h"

namespace {

using TARN::GlobalData;
using namespace TARN::Popups;

class AccountPopupsTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        TARN::Scenes::ScenesController::Reset();
        GlobalData::UserIsGuest = false;
        GlobalData::GuestUpgradeTriggered = false;
    }
    void TearDown() override {
        GlobalData::UserIsGuest = false;
        GlobalData::GuestUpgradeTriggered = false;
        PopupFixture::TearDown();
        TARN::Scenes::ScenesController::Reset();
        // Scene registrations of a test go once its objects are gone.
        Engine::SceneManager::Reset(false);
    }
};

TEST_F(AccountPopupsTest, TheGuestSignUpClosesAtOnceForAFullAccount) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "plain");
        Popup_GuestSignUp* popup = tutorial ? popups->Show<Popup_GuestSignUpTutorial>() : popups->Show<Popup_GuestSignUp>();
        ASSERT_TRUE(popup);
        app->Frame();
        EXPECT_EQ(popups->Top(), nullptr);
        EXPECT_FALSE(GlobalData::GuestUpgradeTriggered);
    }
}

TEST_F(AccountPopupsTest, AGuestsSignUpMarksTheUpgradeAndGoesBackToTheAuthScene) {
    Engine::SceneManager::RegisterScene({TARN::Scenes::SceneIndex::auth, "Auth", "", nullptr});
    GlobalData::UserIsGuest = true;
    auto* popup = popups->Show<Popup_GuestSignUp>();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->signUpBtn.Get()) << "the template's button";
    app->Frame();
    ASSERT_EQ(popups->Top(), popup) << "a guest sees it";

    popup->signUpBtn->onClick.Invoke();
    EXPECT_TRUE(GlobalData::GuestUpgradeTriggered);
    EXPECT_EQ(popups->Top(), nullptr);
    for (int i = 0; i < 10 && TARN::Scenes::ScenesController::isLoadingScene(); ++i) app->Frame();
    EXPECT_EQ(TARN::Scenes::ScenesController::GetActiveScene(), TARN::Scenes::SceneIndex::auth);
}

TEST_F(AccountPopupsTest, ClosingTheDeleteAccountPopupClosesEveryPopup) {
    popups->Show<Popup_GenericMessage>();
    auto* popup = popups->Show<Popup_DeleteAccount>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->supportEmail, "support@tarn.example");
    app->Frame();
    popup->OnCloseButtonClicked();
    EXPECT_EQ(popups->Top(), nullptr);
}

}  // namespace
