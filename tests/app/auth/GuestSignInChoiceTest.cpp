// The sign-in screen's guest button decides by the remote A/B split.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/auth/screens/Screen_Auth.h"
#include "data/global/GlobalData.h"

// The guest button's A/B rule: a split strictly below the player's bucket
// forces the sign-up after the guest login.
TEST(GuestSignInChoice, ASplitBelowTheBucketForcesTheSignUp) {
    using TARN::GlobalData;
    using TARN::Screens::Screen_Auth;
    const struct {
        nlohmann::json split;  // null: the key is missing
        int bucket;
        bool forced;
        const char* interaction;
    } cases[] = {
        {30, 31, true, "GuestForceSignup"},
        {30, 30, false, "GuestSignIn"},
        {30, 29, false, "GuestSignIn"},
        {"30", 31, true, "GuestForceSignup"},  // a text holding the number counts too
        {nullptr, 99, false, "GuestSignIn"},
    };
    for (const auto& c : cases) {
        GlobalData::ConfigVariants.clear();
        if (!c.split.is_null()) GlobalData::ConfigVariants["force-signup-split"] = c.split;
        GlobalData::UserVariantBucket = c.bucket;
        const auto choice = Screen_Auth::ChooseGuestSignIn();
        EXPECT_EQ(choice.forced, c.forced) << c.split << " / " << c.bucket;
        EXPECT_EQ(choice.interaction, c.interaction) << c.split << " / " << c.bucket;
    }
    GlobalData::ConfigVariants.clear();
    GlobalData::UserVariantBucket = 0;
}
