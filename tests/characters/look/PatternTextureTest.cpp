// Pattern images: fetched from https addresses only (plain http to loopback
// in tests), capped in size, shared through the configurator's cache, and
// never applied to an avatar that went away meanwhile.
#include <fstream>
#include <iterator>
#include <sstream>

#include "characters/look/PatternTexturePolicy.h"
#include "engine/kernel/ContentRoot.h"
#include "engine/kernel/World.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "tests/characters/look/LookFixture.h"
#include "tests/support/LoopbackServer.h"

namespace LookTests {
namespace {

using TARN::DudAzezi::PatternTexturePolicy;
using TestSupport::ScriptedResponse;

// Returns the packaged image byte for byte, to serve as a response body. Binary mode keeps
// line-end translation away from the data. A file that cannot be opened gives an empty string here
// rather than an error.
std::string PatternPng() {
    std::ifstream in(Engine::PackagedContentRoot() / "Patterns" / "Pattern_01.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG header that claims a huge image: the decoder must refuse it before
// allocating for it.
std::string HugePngHeader() {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // The lengths are passed explicitly because the data contains zero bytes, at which a
    // constructor taking just the pointer would stop.
    png += std::string("\x00\x00\x00\x0dIHDR", 8);
    // At four bytes a pixel this image would take 40 GB, yet the whole string is 33 bytes long, so
    // a limit on the download size alone would not catch it.
    png += std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0\x08\x06\x00\x00\x00", 13);  // 100000 x 100000
    png += std::string("\x00\x00\x00\x00", 4);
    return png;
}

class PatternTextureTest : public LookScene {
protected:
    void SetUp() override {
        LookScene::SetUp();
        // The test server is reached over plain http on loopback, which the policy refuses without
        // this flag. The flag is static, and LookScene::TearDown switches it off again.
        PatternTexturePolicy::allowLoopbackHttp = true;
        // Makes c1 and c2 the local user's characters, so their looks take the ARG colours and
        // need no opponent profile.
        SignIn("ARG", {"c1", "c2"});
    }
    VidAdurAvatar* Dress(const std::string& id, const std::string& pattern) {
        auto look = Look(id);
        look->pattern = pattern;
        return Build(look);
    }
    // As a member it is destroyed after TearDown has run, so it outlives the scene whose requests
    // it answers.
    TestSupport::LoopbackServer server;
};

TEST_F(PatternTextureTest, AddressesOtherThanHttpsAreRefused) {
    struct Case {
        const char* url;
        bool loopbackHttp;
        bool allowed;
    };
    const Case cases[] = {
        {"https://cdn.example.com/p.png", false, true},
        {"HTTPS://cdn.example.com/p.png", false, true},
        {"https:///p.png", false, false},
        {"http://cdn.example.com/p.png", true, false},
        {"http://127.0.0.1:8080/p.png", true, true},
        {"http://localhost/p.png", true, true},
        {"http://127.0.0.1:8080/p.png", false, false},
        {"http://127.0.0.1.evil.example/p.png", true, false},
        {"http://127.0.0.1@evil.example/p.png", true, false},
        {"file:///etc/passwd", true, false},
        {"ftp://cdn.example.com/p.png", true, false},
        {"https://cdn.example.com/p p.png", false, false},
    };
    for (const Case& c : cases) {
        // Replaces the value from SetUp for each row. The address with port 8080 appears twice and
        // changes from allowed to refused with this flag alone.
        PatternTexturePolicy::allowLoopbackHttp = c.loopbackHttp;
        EXPECT_EQ(PatternTexturePolicy::IsAllowedUrl(c.url), c.allowed) << c.url;
    }
}

TEST_F(PatternTextureTest, DownloadedPatternIsAppliedCachedAndReused) {
    server.Script("GET", "/p1.png", {ScriptedResponse::Ok(PatternPng(), "image/png")});
    VidAdurAvatar* first = Dress("c1", server.Url("/p1.png"));
    // The download is spread over frames, so the test waits for the cache entry. Entries are keyed
    // by character id, not by address.
    ASSERT_TRUE(NetFramesUntil([&] { return configurator->GetCachedAITexture("c1") != nullptr; }));
    const auto texture = configurator->GetCachedAITexture("c1");
    EXPECT_EQ(first->AvatarMaterial->GetTexture("_GAN"), texture);
    EXPECT_EQ(texture->GetWidth(), 128);

    // A second figure of the same character takes the cached texture: no new request.
    VidAdurAvatar* second = Dress("c1", server.Url("/p1.png"));
    Frames(2);
    EXPECT_EQ(second->AvatarMaterial->GetTexture("_GAN"), texture);
    // The count covers the whole test, so 1 is the first figure's request and the second figure
    // added none.
    EXPECT_EQ(server.CountTo("/p1.png"), 1u);
    EXPECT_TRUE(webErrors.empty());
}

TEST_F(PatternTextureTest, FailedOrOversizedDownloadsShowTheErrorOnceAndKeepTheColours) {
    // The four answers fail for different reasons: an error status, too large a picture, a body
    // one byte over MAX_BYTES, and bytes that are no image.
    server.Script("GET", "/missing.png", {ScriptedResponse::Status(404, "no")});
    server.Script("GET", "/huge.png", {ScriptedResponse::Ok(HugePngHeader(), "image/png")});
    server.Script("GET", "/big.png",
                  {ScriptedResponse::Ok(std::string(PatternTexturePolicy::MAX_BYTES + 1, 'x'), "image/png")});
    server.Script("GET", "/text.png", {ScriptedResponse::Ok("not an image", "image/png")});
    for (const char* path : {"/missing.png", "/huge.png", "/big.png", "/text.png"}) {
        SCOPED_TRACE(path);
        // Without this the wait below would be satisfied at once by the error of the preceding
        // path.
        webErrors.clear();
        // The same id can be used for the four paths because a failure caches nothing. A cached c2
        // would be reused and the next path never requested.
        VidAdurAvatar* avatar = Dress("c2", server.Url(path));
        ASSERT_TRUE(NetFramesUntil([&] { return !webErrors.empty(); }));
        // Gives a second popup the chance to appear before the count is checked to be exactly one.
        Frames(2);
        EXPECT_EQ(webErrors.size(), 1u);
        EXPECT_EQ(avatar->AvatarMaterial->GetTexture("_GAN"), nullptr);
        EXPECT_EQ(configurator->GetCachedAITexture("c2"), nullptr);
        EXPECT_EQ(avatar->AvatarMaterial->GetColor("_TopPrimary"),
                  TARN::Settings::CharacterColorConfig::GetCountryColor(VidAdurCountry::ARG, "Color_01"));
    }
}

TEST_F(PatternTextureTest, InsecureAddressIsNotFetched) {
    // Undoes what SetUp allowed, so the server's own address is now an insecure one.
    PatternTexturePolicy::allowLoopbackHttp = false;
    VidAdurAvatar* avatar = Dress("c1", server.Url("/p1.png"));
    Frames(5);
    EXPECT_EQ(server.Requests().size(), 0u);
    EXPECT_EQ(avatar->AvatarMaterial->GetTexture("_GAN"), nullptr);
}

TEST_F(PatternTextureTest, AnswerForADestroyedAvatarIsDropped) {
    // The delay leaves time to destroy the avatar between the request and its answer.
    server.Script("GET", "/slow.png",
                  {ScriptedResponse::Delayed(std::chrono::milliseconds(300),
                                             ScriptedResponse::Ok(PatternPng(), "image/png"))});
    VidAdurAvatar* avatar = Dress("c1", server.Url("/slow.png"));
    // Waits for the request to arrive, so that the avatar is destroyed with a download under way
    // and not before it has asked.
    ASSERT_TRUE(NetFramesUntil([&] { return server.CountTo("/slow.png") == 1; }));
    Engine::Destroy(avatar->GetTransform()->GetRoot()->GetGameObject());
    Frames(1);
    // 800 ms is well past the 300 ms delay. The condition is just a clock, which keeps frames and
    // the HTTP client running so that a late answer would be handled.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    NetFramesUntil([&] { return std::chrono::steady_clock::now() > deadline; });
    EXPECT_EQ(configurator->GetCachedAITexture("c1"), nullptr);
    EXPECT_TRUE(webErrors.empty());
}

TEST_F(PatternTextureTest, TrimmingTheCacheNeverPullsATextureFromAFigureStillShowingIt) {
    auto mine = std::make_shared<Engine::Texture2D>(4, 4);
    auto theirs = std::make_shared<Engine::Texture2D>(4, 4);
    // Watches the texture without keeping it alive, which is how the test can tell when the last
    // owner lets go.
    std::weak_ptr<Engine::Texture2D> theirsWeak = theirs;
    configurator->CacheAITexture("c1", mine);
    configurator->CacheAITexture("opp", theirs);
    configurator->CacheAITexture("opp", mine);  // a second add for a cached id changes nothing
    EXPECT_EQ(configurator->GetCachedAITexture("opp"), theirs);

    // The opponent's figure still wears its pattern.
    auto opponent = std::make_shared<TARN::UserProfileBaseResult>();
    opponent->country = "KOR";
    // "opp" is not among the signed-in characters, so its country has to come from an opponent
    // profile.
    TARN::GlobalData::CurrentOpponentProfile = opponent;
    VidAdurAvatar* opponentFigure = Dress("opp", "");
    opponentFigure->AvatarMaterial->SetTexture("_GAN", theirs);
    // Drops the test's own reference. The cache and the figure's material remain as owners, and
    // the next call removes the cache's.
    theirs.reset();
    configurator->RemoveOpponentTextures();
    EXPECT_EQ(configurator->GetCachedAITexture("c1"), mine);
    EXPECT_EQ(configurator->GetCachedAITexture("opp"), nullptr);
    ASSERT_FALSE(theirsWeak.expired());
    EXPECT_EQ(opponentFigure->AvatarMaterial->GetTexture("_GAN"), theirsWeak.lock());

    // Once the figure is gone nothing holds it and it is released.
    Engine::Destroy(opponentFigure->GetTransform()->GetRoot()->GetGameObject());
    Frames(2);
    EXPECT_TRUE(theirsWeak.expired());
}

}  // namespace
}  // namespace LookTests
