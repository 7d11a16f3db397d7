// The season record's questions: status, count-downs, tiers, names, and the
// seasons the offline backend makes.
#include <gtest/gtest.h>

#include <regex>

#include "data/seasons/SeasonDataHelper.h"
#include "data/seasons/SeasonSkinConfig.h"
#include "data/seasons/SeasonUtil.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Resources.h"

using namespace TARN;
using namespace std::chrono;

namespace {

// A fixed instant handed to the functions as "now", so the boundary cases do not depend on the
// clock.
constexpr std::int64_t kNow = 1'700'000'000, kHour = 3600, kDay = 86400;

// Either date may be absent. The dates are Unix seconds while the lead time is in days.
SeasonData Dated(std::optional<std::int64_t> start, std::optional<std::int64_t> end, int leadDays = 0) {
    SeasonData s;
    s.startDate = start;
    s.endDate = end;
    s.leadTime = leadDays;
    return s;
}

}  // namespace

TEST(SeasonStatus, ByStartAndEndAroundNow) {
    struct Case {
        const char* what;
        SeasonData season;
        SeasonData::Status status;
    };
    // Both ends are inclusive: a season starting or ending exactly at kNow is Active, and it is
    // Concluded only from one second after its end. A single missing date is enough for Undefined,
    // even when the start has passed.
    const Case cases[] = {
        {"starts now", Dated(kNow, kNow + kHour), SeasonData::Status::Active},
        {"ends now", Dated(kNow - kHour, kNow), SeasonData::Status::Active},
        {"ended a second ago", Dated(kNow - kHour, kNow - 1), SeasonData::Status::Concluded},
        {"starts later", Dated(kNow + 1, kNow + kHour), SeasonData::Status::Upcoming},
        {"undated", Dated(std::nullopt, std::nullopt), SeasonData::Status::Undefined},
        {"start only, past", Dated(kNow - kHour, std::nullopt), SeasonData::Status::Undefined},
    };
    for (const auto& c : cases) EXPECT_EQ(Seasons::GetStatus(c.season, kNow), c.status) << c.what;
    // IsUpcoming and GetStatus overlap for the second of the start: the status is already Active
    // while IsUpcoming still holds. Code that treats the two as exclusive breaks here.
    EXPECT_TRUE(Seasons::IsUpcoming(Dated(kNow, kNow + kHour), kNow)) << "a start this second is both";
}

TEST(SeasonCountDown, TextForms) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // The day part appears only for a positive span of at least a day: 93784 seconds is 1 day, 2
    // hours, 3 minutes and 4 seconds. A negative span loses its sign, and its days too, so -183600
    // seconds (2 days 3 hours ago) reads as "03:00:00".
    const Case cases[] = {
        {kDay + 2 * kHour + 3 * 60 + 4, "01 day(s) 02:03:04"},
        {59 * 60 + 5, "00:59:05"},
        {3 * kDay + 5 * kHour, "03 day(s) 05:00:00"},
        {0, "00:00:00"},
        {-(kHour + 2 * 60 + 3), "01:02:03"},      // since the end, short form
        {-(2 * kDay + 3 * kHour), "03:00:00"},   // whole days in the past are not shown
    };
    for (const auto& c : cases) EXPECT_EQ(Seasons::FormatCountDown(seconds(c.seconds)), c.text) << c.seconds;

    // The start lies 277200 seconds ahead and the end 345600, so mixing up the two dates would
    // change both results.
    const SeasonData season = Dated(kNow + 3 * kDay + 5 * kHour, kNow + 4 * kDay);
    EXPECT_EQ(Seasons::GetStartCountDownString(season, kNow), "03 day(s) 05:00:00");
    EXPECT_EQ(Seasons::GetEndCountDownTimeSpan(season, kNow), seconds(4 * kDay));
}

// Without dates the answer is an empty result rather than zero, since zero is a valid count-down
// with its own text, "00:00:00".
TEST(SeasonCountDown, UndatedSeasonHasNoneOfThem) {
    const SeasonData global = Dated(std::nullopt, std::nullopt);
    EXPECT_FALSE(Seasons::GetStartCountDownTimeSpan(global, kNow));
    EXPECT_FALSE(Seasons::GetEndCountDownString(global, kNow));
    EXPECT_FALSE(Seasons::GetStartDateTime(global));
    EXPECT_FALSE(Seasons::GetEndDateTime(global));
    EXPECT_FALSE(Seasons::leadStartDate(global));
}

TEST(SeasonLead, LeadStartIsLeadDaysBeforeTheStart) {
    // Two lead days are 48 hours, so a start 36 hours ahead gives a lead start 12 hours before
    // now: the lead period has begun although the season has not.
    const SeasonData season = Dated(kNow + 36 * kHour, kNow + 90 * kHour, 2);
    EXPECT_EQ(Seasons::leadStartDate(season), kNow - 12 * kHour);
}

TEST(SeasonRewards, TiersMapByIndexWithoutParticipation) {
    // Five rewards leave the last tiers without an entry, seven fill every mapped tier, and eight
    // add one beyond them. The map therefore holds 5, 7 and 7 entries, and Participation stays
    // null even when the eighth reward exists.
    for (std::size_t count : {5u, 7u, 8u}) {
        SeasonData season;
        for (std::size_t i = 0; i < count; ++i) {
            auto tier = std::make_shared<SeasonTierRewards>();
            tier->name = "tier" + std::to_string(i);
            season.rewards.push_back(tier);
        }
        const auto map = Seasons::RewardsAsDictionary(season);
        EXPECT_EQ(map.size(), std::min<std::size_t>(count, 7)) << count;
        EXPECT_EQ(Seasons::GetRewardsForTier(season, Tier::Participation), nullptr) << count;
        EXPECT_EQ(Seasons::GetRewardsForTier(season, Tier::First)->name, "tier0");
        const auto bronze = Seasons::GetRewardsForTier(season, Tier::Bronze);
        // Bronze is index 6, so it is missing with five rewards; the null check keeps that case
        // from being dereferenced.
        EXPECT_EQ(bronze ? bronze->name : "absent", count >= 7 ? "tier6" : "absent") << count;
    }
}

TEST(SeasonName, LabelElseRawName) {
    SeasonData season;
    season.name = "Vantor";
    // The lookup has three outcomes: a label, an empty label and no label. The last two must both
    // fall back to the raw season name, so a blank translation never shows as an empty title.
    const auto labels = [](const std::string& key) -> std::optional<std::string> {
        if (key == "Seasons/Names/Vantor") return "Vantor League";
        if (key == "Seasons/Names/Blank") return "";
        return std::nullopt;
    };
    EXPECT_EQ(Seasons::GetLocalizedName(season, labels), "Vantor League");
    season.name = "Blank";
    EXPECT_EQ(Seasons::GetLocalizedName(season, labels), "Blank");
    season.name = "Unknown";
    EXPECT_EQ(Seasons::GetLocalizedName(season, labels), "Unknown");
    EXPECT_EQ(Seasons::GetLocalizedName(season), "Unknown") << "no localisation installed";
}

TEST(SeasonSkin, LoadsTheAssetAtThePathWithoutItsSuffix) {
    Engine::ApplicationSettings settings;
    settings.firstScene = -1;
    Engine::Application app(settings);
    app.Startup();
    auto provider = std::make_shared<Engine::MemoryResourceProvider>();
    // The resource key has no ".asset", while the season's path below carries it; the load
    // succeeds only if the suffix is cut off first.
    provider->SetJson("Seasons/Vantor/Vantor_Season",
                      {{"type", "SeasonSkinConfig"}, {"fields", {{"logo", "Logos/Vantor"}}}});
    Engine::Resources::AddProvider(provider);

    SeasonData season;
    season.skin = std::make_shared<SeasonData::Skin>();
    season.skin->path = "Seasons/Vantor/Vantor_Season.asset";
    SeasonSkinConfig* skin = Seasons::LoadSeasonSkinConfig(season);
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->logo, "Logos/Vantor");

    // A season without a skin record yields null instead of dereferencing it.
    season.skin.reset();
    EXPECT_EQ(Seasons::LoadSeasonSkinConfig(season), nullptr);
    Engine::Resources::RemoveProvider(provider);
}

TEST(SeasonDataHelper, OfflineSeasonsHaveTheirStatusAndFullRewards) {
    // The helper's makers take no time argument, so this test compares against the real clock
    // instead of kNow.
    const auto now = Seasons::NowUnixSeconds();
    EXPECT_EQ(Seasons::GetStatus(*SeasonDataHelper::CreateGlobalSeason(), now), SeasonData::Status::Undefined);
    EXPECT_EQ(Seasons::GetStatus(*SeasonDataHelper::CreateOpenVantorSeason(), now), SeasonData::Status::Active);
    EXPECT_EQ(Seasons::GetStatus(*SeasonDataHelper::CreatePastVantorSeason(), now), SeasonData::Status::Concluded);
    EXPECT_EQ(Seasons::GetStatus(*SeasonDataHelper::CreateUpcomingVantorSeason(), now), SeasonData::Status::Upcoming);

    const auto season = SeasonDataHelper::CreateOpenVantorSeason();
    // The id has the form of a random (version 4) UUID: the third group starts with 4 and the
    // fourth with 8, 9, a or b. A second call must give a different id.
    EXPECT_TRUE(std::regex_match(season->seasonId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_NE(season->seasonId, SeasonDataHelper::CreateOpenVantorSeason()->seasonId);
    EXPECT_EQ(season->skin->path, "Seasons/Vantor/Vantor_Season.asset");
    // Seven tiers plus the participation reward at index 7, the entry that the tier lookup leaves
    // out.
    ASSERT_EQ(season->rewards.size(), 8u);
    EXPECT_EQ(season->rewards[7]->name, "participation");
    const auto& canbe = season->rewards[0]->canbe;
    ASSERT_EQ(canbe.size(), 4u);
    // The amount is stored as text, and both 1000 and 10000 are accepted.
    const int coins = std::stoi(canbe[0]->value);
    EXPECT_TRUE(coins >= 1000 && coins <= 10000) << coins;
    EXPECT_EQ(canbe[2]->wearableType, "TOPPER_60");
    EXPECT_EQ(canbe[3]->type, "voucher");

    const auto seasons = SeasonDataHelper::CreateDummySeasons();
    ASSERT_EQ(seasons->seasons.size(), 2u);
    // The first dummy season is the undated kind, so callers must cope with a missing start.
    EXPECT_FALSE(seasons->seasons[0]->startDate);
    const auto unclaimed = SeasonDataHelper::CreateDummyUnclaimedSeasonResult();
    ASSERT_EQ(unclaimed->seasons.size(), 1u);
    EXPECT_EQ(unclaimed->seasons[0]->finalScore, 50);
    EXPECT_TRUE(Seasons::IsConcluded(*unclaimed->seasons[0]->season, now));
}
