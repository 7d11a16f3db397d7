// The address the browser is sent to: the page, the screen's parameters and
// this sign-in's state, in a form the site can read.
#include "app/auth/SignInBrowser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TARN::Auth::SignInBrowser;

TEST(SignInBrowserTest, StateJoinsTheQueryOfThePage) {
    struct Case {
        std::string login, parameters, expected;
    };
    for (const Case& c : std::vector<Case>{
             {"https://login.example/", "", "https://login.example/?state=S"},
             {"https://login.example", "?no-cookies", "https://login.example?no-cookies&state=S"},
             {"HTTP://login.example/a?x=1", "", "HTTP://login.example/a?x=1&state=S"},
             {"https://login.example/#top", "", "https://login.example/?state=S#top"},
             {"ftp://login.example/", "", ""},
             {"https://login.example/", "?a=b c", ""},
         }) {
        std::string error;
        EXPECT_EQ(SignInBrowser::PageUrl(c.login, c.parameters, "S", error), c.expected)
            << c.login << c.parameters;
        EXPECT_EQ(error.empty(), !c.expected.empty()) << c.login;
    }
}
