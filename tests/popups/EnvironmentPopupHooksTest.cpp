/*
 * Installs the popup hooks on the fixture's app, calls both environment slots by hand as the
 * environment check would, and looks at what lands on top of the popup stack. The update popup
 * opens over the maintenance notice, which is still there because its confirm action does not
 * close it.
 */
#include <gtest/gtest.h>

#include "data/environment/EnvironmentPopups.h"
#include "popups/GlobalDataPopupHooks.h"
#include "popups/Popup_ApplicationUpdate.h"
#include "popups/Popup_GenericMessage.h"
#include "tests/popups/PopupFixture.h"

using TARN::Environment::EnvironmentPopups;
using TARN::Environment::MaintenanceNotice;
using TARN::Popups::Popup_ApplicationUpdate;
using TARN::Popups::Popup_GenericMessage;

// The environment check blocks the game through these two slots; once the
// popups install themselves, each opens its popup on the shared stack.
TEST_F(PopupFixture, EnvironmentNoticesOpenTheirPopups) {
    TARN::Popups::InstallGlobalDataHooks();

    MaintenanceNotice notice;
    notice.bodyTextKey = "Maintenance/Body";
    notice.bodyTextParams = {"PROD"};
    int rechecks = 0;
    notice.onConfirmButtonClicked = [&] { ++rechecks; };
    EnvironmentPopups::Get().showMaintenanceNotice(notice);

    // The cast gives null for an empty stack as well as for another popup class, so one assertion
    // covers both.
    auto* message = dynamic_cast<Popup_GenericMessage*>(popups->Top());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->bodyTextKey, "Maintenance/Body");
    EXPECT_EQ(message->bodyTextParams, std::vector<std::string>{"PROD"});
    EXPECT_FALSE(message->closeButtonVisible);
    message->OnConfirmButtonClicked();
    EXPECT_EQ(rechecks, 1);
    EXPECT_EQ(popups->Top(), message) << "the notice stays until the new check decides";

    EnvironmentPopups::Get().showApplicationUpdate();
    EXPECT_NE(dynamic_cast<Popup_ApplicationUpdate*>(popups->Top()), nullptr);
    EnvironmentPopups::Clear();
}
