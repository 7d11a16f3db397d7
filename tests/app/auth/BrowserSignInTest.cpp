// Sign-in through the web page as on a desktop: the page opens in the
// "browser" (the stand-in on PATH as xdg-open), which follows the site's
// redirects and hands the qel-tarn:// link to this process over the link
// socket; the token then runs the chain against the fake backend.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "tests/app/auth/AuthFixture.h"
#include "tests/support/SignInPage.h"

namespace {

// Runs a sign-in through a real browser process and checks what comes back over the link socket.
// SetUp points PATH and XDG_RUNTIME_DIR into the temp folder before the link manager starts, then
// takes the page's login address and waits for the sign-in screen. Two tests open the page and
// pump frames until the returned link is accepted or refused; the third checks that unusable
// addresses are turned down. TearDown stops the link manager before it restores the environment.
class BrowserSignIn : public AuthFixture {
protected:
    void SetUp() override {
        AuthFixture::SetUp();
        namespace fs = std::filesystem;
        fs::create_directories(temp / "runtime");
        // "replace" drops the group and other bits left by the umask, which gives the 0700 that
        // the XDG specification asks of a runtime directory.
        fs::permissions(temp / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directories(temp / "bin");
        fs::create_symlink(TARN_TEST_BROWSER, temp / "bin" / "xdg-open");
        // Copied into strings, since the setenv calls below may invalidate the pointers that
        // getenv returned.
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        savedRuntime = runtime ? runtime : "";
        ::setenv("PATH", ((temp / "bin").string() + ":" + savedPath).c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (temp / "runtime").c_str(), 1);

        TARN::App::DeepLinkManager::Initialize();
        ASSERT_TRUE(TARN::App::DeepLinkManager::Listening());
        loginUrl = page.LoginUrl();
        UseFakeBackend();
        auth->Initialize();
        ASSERT_TRUE(FramesUntil([&] { return CurrentScreen<TARN::Screens::Screen_Auth>() != nullptr; }));
    }
    void TearDown() override {
        TARN::App::DeepLinkManager::Shutdown();
        ::setenv("PATH", savedPath.c_str(), 1);
        if (savedRuntime.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
        AuthFixture::TearDown();
    }

    static constexpr const char* kToken = "hdr.pay+load/sig==";  // needs encoding in a URL
    TestSupport::SignInPage page{kToken};
    std::string savedPath, savedRuntime;
};

}  // namespace

TEST_F(BrowserSignIn, TheTokenComesBackThroughTheBrowserAndTheLinkSocket) {
    ASSERT_TRUE(auth->OpenSignInPage(""));
    ASSERT_TRUE(RunSignIn());

    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(CachedToken(), kToken);
    // An ASSERT, because front() on the next line needs an element.
    ASSERT_EQ(page.StatesSeen().size(), 1u);
    EXPECT_EQ(page.StatesSeen().front().size(), 32u);
    const auto seasons = backend.RequestsTo("/seasons");
    ASSERT_EQ(seasons.size(), 1u);
    EXPECT_EQ(seasons.front().Header("Authorization"), std::string("Bearer ") + kToken);
    EXPECT_EQ(log.CountAnywhere("pay+load"), 0u) << "the token is never logged";
}

TEST_F(BrowserSignIn, ALinkWithAnotherStateIsRefused) {
    // This state has the same 32 characters as a real one, so the refusal cannot rest on the
    // length.
    page.ReturnState("0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(auth->OpenSignInPage(""));
    // The warning marks the moment of refusal; Settle then gives a wrongly started chain time to
    // show before its absence is checked.
    ASSERT_TRUE(FramesUntil(
        [&] { return log.Count(Engine::LogType::Warning, "no sign-in of this game asked for") > 0; }));
    ASSERT_TRUE(Settle());

    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(auth->IsLoading());
    EXPECT_EQ(backend.CountTo("/seasons"), 0u);
    EXPECT_FALSE(CachedToken());
    EXPECT_TRUE(TARN::App::DeepLinkManager::SignInPending()) << "the real answer may still come";
}

TEST_F(BrowserSignIn, OnlyWebAddressesGoToTheBrowser) {
    // The loop variable hides the fixture's member of the same name; here it is just an address.
    for (const char* page : {"file:///etc/passwd", "javascript:alert(1)", "-e https://x", "https://a b"}) {
        GlobalData::targetEnvironment->loginUrl = page;
        EXPECT_FALSE(auth->OpenSignInPage("")) << page;
        EXPECT_FALSE(TARN::App::DeepLinkManager::SignInPending()) << page;
    }
}
