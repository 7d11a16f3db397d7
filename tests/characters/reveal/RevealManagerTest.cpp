// The reveal sequence in a headless scene: who is shown where and when, the
// rarity glow and sticker, the spawn row's depth by screen shape and the
// reveal ball's flight.
#include <cmath>

#include "characters/controllers/VidAdurCharacterController.h"
#include "characters/reveal/Projectile.h"
#include "tests/characters/reveal/RevealFixture.h"

namespace RevealTests {
namespace {

using LookTests::Look;

// Delays of 0.5 s and 1.0 s are set for each test; a frame counts as 0.02 s. The layout holds
// plain pointers into the scene that the base class opens.
class RevealManagerTest : public LookTests::LookScene {
protected:
    // The base SetUp goes first because the layout is built into its scene. The visuals must exist
    // before the manager is given their raw pointer.
    void SetUp() override {
        LookScene::SetUp();
        visuals = MakeTierVisuals();
        layout = BuildRevealScene(0.5f, 1.0f);
        layout.manager->tierVisualData = visuals.get();
        Frames(1);
    }
    // Empty slots and controllers without an avatar are skipped, so the result can be shorter than
    // the controller list.
    std::vector<std::string> SpawnedNames() const {
        std::vector<std::string> names;
        for (const auto& c : layout.manager->_characterControllers)
            if (c && c->Avatar) names.push_back(c->Avatar->GetGameObject()->GetName());
        return names;
    }
    // Owned here, since the manager gets no more than a raw pointer; keep it alive as long as the
    // manager may read it.
    std::unique_ptr<TARN::UI::RevealTierVisualData> visuals;
    RevealLayout layout;
};

TEST_F(RevealManagerTest, TeamOfFiveShowsTheFirstFourAfterTheStartDelay) {
    SignIn("NED", {"a", "b", "c", "d", "e"});
    layout.manager->Initialize({Look("a", 1), Look("b", 2), Look("c", 3), Look("d", 4), Look("e", 5)}, true);
    EXPECT_FALSE(layout.continueCanvas->ActiveSelf());
    Frames(20);  // 0.4 s: before the start delay
    EXPECT_TRUE(layout.manager->_characterControllers.empty());
    // 30 frames in all make 0.6 s, past the 0.5 s start delay.
    Frames(10);
    ASSERT_EQ(layout.manager->_characterControllers.size(), 4u);
    EXPECT_EQ(SpawnedNames(), (std::vector<std::string>{"VidAdur_0", "VidAdur_1", "VidAdur_2", "VidAdur_3"}));
    for (int i = 0; i < 4; ++i) {
        auto* controller = layout.manager->_characterControllers[static_cast<std::size_t>(i)].Get();
        EXPECT_TRUE(controller->GetTransform()->IsChildOf(layout.spawns[static_cast<std::size_t>(i)]));
        auto* avatar = dynamic_cast<TARN::DudAzezi::VidAdurAvatar*>(controller->Avatar.Get());
        ASSERT_NE(avatar, nullptr);
        EXPECT_TRUE(avatar->_hasBeenBaked);
        // The expected shade is looked up by the country signed in above, so the check follows the
        // colour config, not a literal.
        EXPECT_EQ(avatar->AvatarMaterial->GetColor("_TopPrimary"),
                  TARN::Settings::CharacterColorConfig::GetCountryColor(LookTests::VidAdurCountry::NED,
                                                                        "Color_01"));
    }
    EXPECT_FALSE(layout.continueCanvas->ActiveSelf());
    // 60 frames make 1.2 s. That is past 1.0 s but short of 0.5 + 1.0 = 1.5 s, so the end time
    // must not be added to the start delay.
    Frames(30);  // past the end delay
    EXPECT_TRUE(layout.continueCanvas->ActiveSelf());
}

TEST_F(RevealManagerTest, SingleCharacterIsShownAtOnceAtTheSingleSpawn) {
    // Without a profile (a debug reveal) the country is random; the figure still shows.
    layout.manager->Initialize({Look("solo", 9)}, false);
    // Two frames are 0.04 s, far below the start delay, so this path must not wait for it.
    Frames(2);
    ASSERT_EQ(layout.manager->_characterControllers.size(), 1u);
    EXPECT_TRUE(layout.manager->_characterControllers[0]->GetTransform()->IsChildOf(layout.single));
}

TEST_F(RevealManagerTest, RarityGivesGlowInItsColourDoubledAndShowsTheSticker) {
    struct Case {
        TARN::RarityEnum tier;
        bool glow;
    };
    for (const Case c : {Case{TARN::RarityEnum::common, false}, Case{TARN::RarityEnum::rare, true},
                         Case{TARN::RarityEnum::mythic, true}}) {
        SCOPED_TRACE(static_cast<int>(c.tier));
        auto look = Look("r");
        look->tier = c.tier;
        Engine::GameObject* sticker = layout.stickers[4];
        // The common case switches the shared sticker off, so each round has to start with it on
        // again.
        sticker->SetActive(true);
        // Counted anew per case, because the glow of an earlier round may still hang under the
        // same spawn.
        const std::size_t before = layout.single->GetChildCount();
        layout.manager->SetTierConfig(*look, layout.single, sticker);
        EXPECT_EQ(sticker->ActiveSelf(), c.glow);
        EXPECT_EQ(layout.single->GetChildCount(), before + (c.glow ? 1 : 0));
        if (!c.glow) continue;
        EXPECT_FALSE(sticker->GetComponent<Engine::MeshRenderer>()->IsEnabled());
        // The new copy is expected as the last child.
        Engine::GameObject* glow =
            layout.single->GetChild(layout.single->GetChildCount() - 1)->GetGameObject();
        // The template is stored inactive, so its copy has to be switched on.
        EXPECT_TRUE(glow->ActiveSelf());
        auto* particles = glow->GetComponentInChildren<Engine::ParticleSystem>(true);
        ASSERT_NE(particles, nullptr);
        EXPECT_EQ(particles->GetTransform()->GetLocalPosition(), glm::vec3(0.0f, 2.0f, -1.75f));
        EXPECT_EQ(particles->GetTransform()->GetLocalScale(), glm::vec3(4.5f));
        // Local scales multiply down the tree: relative to the glow, this child ends up at 4.5 *
        // 4.5 = 20.25.
        EXPECT_EQ(particles->GetTransform()->GetChild(0)->GetLocalScale(), glm::vec3(4.5f));
        const Engine::Color tier = visuals->GetData(c.tier)->tierColor;
        const Engine::Color got = particles->material->GetColor("_EmissionColor");
        // For rare, red goes from 0.1 to 0.2, blue from 0.45 to 0.9 and alpha from 0.5 to 1.0.
        EXPECT_FLOAT_EQ(got.r, tier.r * 2);
        EXPECT_FLOAT_EQ(got.b, tier.b * 2);
        EXPECT_FLOAT_EQ(got.a, tier.a * 2);
    }
}

TEST_F(RevealManagerTest, SpawnRowDepthFollowsTheNearerScreenShape) {
    auto* m = layout.manager;
    m->spawnPointsPositionZ = {3.0f, 7.0f};
    // 2400 / 1080 is about 2.22, nearer to 1.78 than to 1.33, so x is taken; 2048 / 1536 is 1.33
    // and takes y. The midpoint, about 1.556, goes to y as well.
    EXPECT_EQ(m->SpawnRowDepthFor(2400.0f / 1080.0f), 3.0f);
    EXPECT_EQ(m->SpawnRowDepthFor(2048.0f / 1536.0f), 7.0f);
    EXPECT_EQ(m->SpawnRowDepthFor((1.7777778f + 1.3333334f) / 2.0f), 7.0f);
    RevealManager::UpdateCameraPositionZ(layout.spawnParent->GetTransform(), 3.0f);
    EXPECT_EQ(layout.spawnParent->GetTransform()->GetPosition().z, 3.0f);
}

TEST(ProjectileTest, FlightRisesToTheGivenHeightAboveTheEnd) {
    const glm::vec3 g(0, -15, 0);
    const float t = TARN::DudAzezi::Projectile::FlightTimeByHeight({0, 0, 0}, {10, 0, 0}, 2.0f, g);
    // Start and end are level, so rise and fall each last sqrt(2 * 2 / 15), about 0.516 s, and the
    // flight about 1.033 s.
    EXPECT_NEAR(t, 2.0f * std::sqrt(4.0f / 15.0f), 1e-5f);
    const glm::vec3 v = TARN::DudAzezi::Projectile::VelocityByHeight({0, 0, 0}, {10, 0, 0}, 2.0f, g);
    EXPECT_NEAR(v.x, 10.0f / t, 1e-4f);
    EXPECT_NEAR(v.y * v.y / 30.0f, 2.0f, 1e-3f);  // apex height v^2 / 2g
    // From above the apex the ball only falls.
    EXPECT_NEAR(TARN::DudAzezi::Projectile::FlightTimeByHeight({0, 5, 0}, {4, 0, 0}, 1.0f, g),
                std::sqrt(10.0f / 15.0f), 1e-5f);
}

}  // namespace
}  // namespace RevealTests
