// The shipped designer data read through the field tables: the arena
// catalogue (and the sound service finding the match's arena), the rarity
// visuals, the sprite maps, the rank badges and the season look, with their
// look-ups and fallbacks.
#include <gtest/gtest.h>

#include "app/sound/SoundManager.h"
#include "data/global/ArenaData.h"
#include "data/seasons/SeasonSkinConfig.h"
#include "engine/kernel/Resources.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/WidgetTypes.h"
#include "ui/data/ModelData.h"
#include "ui/data/RankingImages.h"
#include "ui/data/SpriteMap.h"
#include "ui/data/TierVisualData.h"
#include "ui/widgets/BadgeSelector.h"

namespace WidgetTests {
namespace {

using namespace TARN::UI;

// Loads the shipped data assets by path and checks both their contents and the look-ups built on
// them, including what an unknown id, tier or rating gives. Widget types are registered before the
// first load, and a test that needs a further type registers it itself. Several tests count log
// messages, which add up within a test, so a check that nothing was logged has to stand before the
// look-up that fails on purpose. Tables built in the test itself cover gaps that the shipped data
// does not have.
class DesignerDataTest : public WidgetTest {
protected:
    DesignerDataTest() { RegisterWidgetTypes(); }
};

// Ids follow the position in the list, so the order of the catalogue matters: index 0 is Arena_01
// with skin 01, index 7 is Arena_08. The single leading zero is enough for eight entries.
TEST_F(DesignerDataTest, TheArenaCatalogueHoldsTheEightSkinsWithEveryField) {
    const auto* data = Engine::Resources::Load<TARN::ArenaData>("Match/ArenaData");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->arenas.size(), 8u);
    for (std::size_t i = 0; i < data->arenas.size(); ++i) {
        const TARN::ArenaItem& arena = data->arenas[i];
        const std::string id = "0" + std::to_string(i + 1);
        EXPECT_EQ(arena.uniqueId, "Arena_" + id);
        EXPECT_EQ(arena.skinId, id);
        EXPECT_EQ(arena.LocaleItemKey, "Arenas/Arena_" + id + "/Name");
        EXPECT_FALSE(arena.descriptionKey.empty());
        EXPECT_NE(Sprite::Load(arena.sprite), nullptr) << arena.sprite;
    }
    EXPECT_EQ(data->arenas[0].unlockPrice, 0);  // the first arena is everyone's
    EXPECT_EQ(data->arenas[1].unlockPrice, 1800);
    EXPECT_TRUE(data->arenas[1].ExtraDescriptionKey.empty());  // no extra line
    // A new item already costs 1800, so the 0 read for the first arena can only have come from the
    // data.
    TARN::ArenaItem unset;
    EXPECT_EQ(unset.unlockPrice, 1800);
}

// The flag chooses the track: true gives the arena's intro, false its main loop.
TEST_F(DesignerDataTest, TheShippedSoundServiceFindsTheMatchArenaWithoutAWarning) {
    auto* sound = TARN::Audio::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetArenaMusicPath("Arena_01", true), "Music/Arena_01/Arena_01 Intro");
    EXPECT_EQ(sound->GetArenaMusicPath("Arena_05", false), "Music/Arena_05/Arena_05 Main Loop");
    // Has to come before the unknown id below, which logs this very warning.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Couldn't find arena item"), 0u);
    // An id the catalogue lacks plays the first arena, with the warning.
    EXPECT_EQ(sound->GetArenaMusicPath("Arena_99", true), "Music/Arena_01/Arena_01 Intro");
    EXPECT_EQ(
        log.Count(Engine::LogType::Warning, "Couldn't find arena item for id:Arena_99. Returning default"),
        1u);
}

TEST_F(DesignerDataTest, SpriteMapsMatchIdsInAnyCaseAndLogMissingOnes) {
    const auto* fill = Engine::Resources::Load<SpriteMap>("UI/Data/MissionFillMap");
    ASSERT_NE(fill, nullptr);
    EXPECT_NE(fill->GetSprite("orange"), nullptr);
    // Both spellings must lead to the same sprite, not merely to some sprite.
    EXPECT_EQ(fill->GetSprite("orange"), fill->GetSprite("Orange"));
    EXPECT_NE(fill->GetSprite("GREEN"), nullptr);
    // Shows that a match in another case is silent; the next look-up adds the first error.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(fill->GetSprite("Blue"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error,
                        "Could not find sprite for id 'Blue' in spritemap 'UI/Data/MissionFillMap'"),
              1u);
    const auto* skills = Engine::Resources::Load<SpriteMap>("UI/Data/SkillIconMap");
    ASSERT_NE(skills, nullptr);
    for (const char* id : {"Shot", "Pass", "Block", "Sprint"})
        EXPECT_NE(skills->GetSprite(id), nullptr) << id;
}

TEST_F(DesignerDataTest, EveryRarityHasItsVisualsAndAMissingOneLogsPerRequest) {
    const auto* tiers = Engine::Resources::Load<TierVisualData>("UI/Data/TierVisualData");
    ASSERT_NE(tiers, nullptr);
    for (int r = 0; r <= 4; ++r) {
        const TierData* data = tiers->GetData(static_cast<TARN::RarityEnum>(r));
        // Stops the test on a missing tier, because the lines below read through the pointer.
        ASSERT_NE(data, nullptr) << r;
        EXPECT_NE(data->badgeTierImage, nullptr);
        EXPECT_NE(data->tagTierImage, nullptr);
    }
    EXPECT_GT(tiers->GetData(TARN::RarityEnum::legendary)->tierColor.r, 0.9f);

    TierVisualData partial;
    // Only the common tier is present, so asking for mythic finds nothing. Asking twice must log
    // twice: the miss is not remembered.
    partial.data[TARN::RarityEnum::common] = {};
    EXPECT_EQ(partial.GetData(TARN::RarityEnum::mythic), nullptr);
    EXPECT_EQ(partial.GetData(TARN::RarityEnum::mythic), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Could not find tier 'mythic'"), 2u);
    // A rarity number from the backend beyond the enumeration finds nothing.
    EXPECT_EQ(tiers->GetData(static_cast<TARN::RarityEnum>(9)), nullptr);
}

// A tier's upper cut-off still belongs to it: 1150 is Bronze_1 and 1151 is Bronze_2. Ratings below
// the first tier or above the last take the nearest one, so -50 is Rookie and two billion is
// Champion_3.
TEST_F(DesignerDataTest, RankBadgesFollowTheCutoffsForAnyRating) {
    const auto* ranks = Engine::Resources::Load<RankingImages>("UI/Data/RankingImages");
    ASSERT_NE(ranks, nullptr);
    const std::pair<int, Rank> cases[] = {{-50, Rank::Rookie},      {0, Rank::Rookie},
                                          {999, Rank::Rookie},      {1000, Rank::Bronze_1},
                                          {1150, Rank::Bronze_1},   {1151, Rank::Bronze_2},
                                          {3700, Rank::Champion_3}, {2000000000, Rank::Champion_3}};
    for (const auto& [rating, rank] : cases) EXPECT_EQ(ranks->RankForRating(rating), rank) << rating;
    // The second argument is the place on the board, and first place outranks the rating: 1500
    // shows the first-place badge at place 1 but the silver one at place 7.
    EXPECT_EQ(ranks->GetSprite(1500, 1, ResolutionSizes::Small)->GetReference(),
              "UI/Sprites/Widgets/RankFirstPlace");
    EXPECT_EQ(ranks->GetSprite(1500, 7, ResolutionSizes::Large)->GetReference(),
              "UI/Sprites/Widgets/RankSilverLarge");
    EXPECT_EQ(ranks->GetSprite(1500, 7, ResolutionSizes::Extra_Large), nullptr);  // no image of that size

    // Without cut-offs every rating falls back to Rookie, and with no images the sprite is null
    // instead of a failure.
    RankingImages empty;
    EXPECT_EQ(empty.RankForRating(5000), Rank::Rookie);
    EXPECT_EQ(empty.GetSprite(5000, 3, ResolutionSizes::Small), nullptr);
}

TEST_F(DesignerDataTest, TheSeasonLookAndTheBadgeMapCoverEveryTier) {
    // The fixture registers only the widget types, so this one has to be registered before the
    // load below.
    TARN::SeasonSkinConfig::RegisterType();
    const auto* skin = Engine::Resources::Load<TARN::SeasonSkinConfig>("Seasons/Global/Global_Season");
    ASSERT_NE(skin, nullptr);
    // Walks tiers 0 to 7. A sprite reference is only text, so each is loaded to prove that it
    // leads to an image.
    for (int t = 0; t <= 7; ++t) {
        const auto tier = static_cast<TARN::Tier>(t);
        EXPECT_NE(Sprite::Load(skin->GetTierIconSprite(tier)), nullptr) << t;
        EXPECT_NE(Sprite::Load(skin->GetRewardsImageSprite(tier)), nullptr) << t;
    }
    EXPECT_EQ(skin->GetTierIconSprite(static_cast<TARN::Tier>(12)), "");  // silently none
    EXPECT_NE(Sprite::Load(skin->background), nullptr);

    const auto* badges = Engine::Resources::Load<SpriteMap>("UI/Data/BadgeSpriteMap");
    ASSERT_NE(badges, nullptr);
    // One badge for each of the eight tiers walked above.
    EXPECT_EQ(badges->map.size(), 8u);
    const auto* models = Engine::Resources::Load<ModelData>("UI/Data/ModelData");
    ASSERT_NE(models, nullptr);
    EXPECT_EQ(models->TextKeys().front(), "Offense 1");
    EXPECT_EQ(models->Models.front().ID, "offense_01_1");
}

TEST_F(DesignerDataTest, ABadgeMapKeyInTheWrongCaseIsReportedAndShowsNothing) {
    // The tier map is held by the class, not by one badge. It is reset first so that this badge
    // reads the map built here, and again at the end so that later tests do not see these sprites.
    BadgeSelector::ResetTierMap();
    auto* map = new SpriteMap();  // owned by the test's world below
    // This pointer owns the map and deletes it when the test body ends, after the final reset.
    std::unique_ptr<SpriteMap> owner(map);
    map->map["Gold"] = SolidSprite(Color{1, 0.8f, 0, 1});
    map->map["silver"] = SolidSprite(Color{0.7f, 0.7f, 0.7f, 1});
    map->map["First"] = SolidSprite(Color{1, 1, 0, 1});
    map->map["Participation"] = SolidSprite(Color{0, 0, 1, 1});
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* go = MakeInactive(canvas, "Badge");
    auto* image = go->AddComponent<Image>();
    auto* badge = go->AddComponent<BadgeSelector>();
    badge->image = image;
    badge->badgeSpriteMap = map;
    // The map's keys are read on activation, so image and map are assigned while the object is
    // still inactive.
    go->SetActive(true);
    // Tier names are matched by exact case here, unlike SpriteMap's own look-up: "silver" is
    // dropped with an error while the other three keys are accepted.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Failed to parse Badge Sprite Map for key:silver"), 1u);

    badge->SetSeasonalBadge(TARN::Tier::Gold);
    EXPECT_EQ(image->GetSprite(), map->map["Gold"]);
    // Silver has no entry because its key was dropped, so the call logs and the gold sprite stays.
    badge->SetSeasonalBadge(TARN::Tier::Silver);
    EXPECT_EQ(image->GetSprite(), map->map["Gold"]);  // left as it was
    EXPECT_EQ(log.Count(Engine::LogType::Error, "TierToBadge Dictionary not containing selected tier:Silver"),
              1u);

    // Tier numbers from the backend outside the tiers are clamped to them.
    TARN::LeaderboardResult::PlayerEntry row;
    // 42 is beyond the last tier and becomes Participation; -3 below is under the first and
    // becomes First. The two row types go through separate SetBadge calls, so each takes one end
    // of the range.
    row.tier = 42;
    badge->SetBadge(row);
    EXPECT_EQ(image->GetSprite(), map->map["Participation"]);
    TARN::LeaderboardResult::LeaderboardEntry other;
    other.tier = -3;
    badge->SetBadge(other);
    EXPECT_EQ(image->GetSprite(), map->map["First"]);

    // Unlike a missing season tier, which keeps the old sprite, a missing rank sprite clears the
    // image and logs.
    badge->SetGlobalBadge(1200, 5, ResolutionSizes::Small);  // no rank table
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "RANK SPRITE NULL"), 1u);
    BadgeSelector::ResetTierMap();
}

}  // namespace
}  // namespace WidgetTests
