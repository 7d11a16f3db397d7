/*
 * Makes sample season records from the current time and random values. Each season comes from
 * CreateRandomSeason, which gives it a new id, the dates passed in and a full reward list; the
 * named factories choose only dates, name and path. The two dummy results then wrap such seasons
 * in the records a caller expects from the backend. Ids and amounts are drawn anew on each call,
 * so keep the returned pointer if the same season is needed twice.
 */
#include "data/seasons/SeasonDataHelper.h"

#include <cstdio>
#include <random>

#include "core/util/MathUtil.h"
#include "data/seasons/SeasonUtil.h"

namespace TARN {

namespace {

constexpr std::int64_t kHour = 3600;
constexpr const char* kVantorName = "Vantor";
constexpr const char* kVantorPath = "Vantor/Vantor_Season.asset";

std::shared_ptr<Reward> MakeReward(std::string type, std::string value) {
    auto reward = std::make_shared<Reward>();
    reward->type = std::move(type);
    reward->value = std::move(value);
    return reward;
}

}  // namespace

std::string SeasonDataHelper::NewGuid() {
    // Ids only need to be unique, not repeatable, so they stay off the
    // game's seeded random source.
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    // Two 64-bit draws fill the 16 bytes, lowest byte of each word first: bytes 0 to 7 from the
    // first, 8 to 15 from the second.
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 8) {
        const std::uint64_t word = generator();
        for (int b = 0; b < 8; ++b) bytes[i + b] = static_cast<unsigned char>(word >> (8 * b));
    }
    // Keeps the low four bits and sets the high four to 4, so 0xAB becomes 0x4B and the third
    // group of the text starts with "4".
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits and sets the top two to binary 10, so 0xFF becomes 0xBF and the
    // fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    // 32 hex digits, 4 hyphens and the terminating zero make 37.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

// The amounts are drawn separately for each tier and do not follow its rank: "participation" may
// carry more coins than "1stPlace".
std::shared_ptr<SeasonTierRewards> SeasonDataHelper::CreateTierReward(const std::string& name) {
    using QEL::Core::Util::MathUtil;
    auto tier = std::make_shared<SeasonTierRewards>();
    tier->name = name;
    tier->canbe.push_back(MakeReward("coins", std::to_string(MathUtil::GetRandomNumber(1000, 10000))));
    tier->canbe.push_back(MakeReward("skillPoints", std::to_string(MathUtil::GetRandomNumber(1000, 10000))));
    auto accessory = MakeReward("accessory", "1");
    accessory->slot = "TOPPER";
    accessory->tier = "mythic";
    accessory->wearableType = "TOPPER_60";
    tier->canbe.push_back(std::move(accessory));
    tier->canbe.push_back(MakeReward("voucher", "1000"));
    return tier;
}

std::shared_ptr<SeasonData> SeasonDataHelper::CreateRandomSeason(std::optional<std::int64_t> startDate,
                                                                 std::optional<std::int64_t> endDate,
                                                                 const std::string& name,
                                                                 const std::string& path) {
    auto season = std::make_shared<SeasonData>();
    season->seasonId = NewGuid();
    season->name = name;
    season->startDate = startDate;
    season->endDate = endDate;
    season->leadTime = 0;
    season->skin = std::make_shared<SeasonData::Skin>();
    season->skin->path = "Seasons/" + path;
    // The order matters: Seasons::RewardsAsDictionary finds a tier's rewards by position, using
    // the Tier value as the index, not by these names.
    for (const char* tierName :
         {"1stPlace", "2ndPlace", "3rdPlace", "VurAvur", "Gold", "Silver", "Bronze", "participation"})
        season->rewards.push_back(CreateTierReward(tierName));
    return season;
}

std::shared_ptr<SeasonData> SeasonDataHelper::CreateGlobalSeason() {
    // Without dates none of the time tests in Seasons can hold, so GetStatus gives Undefined at
    // any moment.
    return CreateRandomSeason(std::nullopt, std::nullopt, "TARNDefaultSeason", "Global/Global_Season.asset");
}

std::shared_ptr<SeasonData> SeasonDataHelper::CreateOpenVantorSeason() {
    // One clock reading serves both ends, so the season lasts exactly 24 hours.
    const std::int64_t now = Seasons::NowUnixSeconds();
    return CreateRandomSeason(now, now + 24 * kHour, kVantorName, kVantorPath);
}

std::shared_ptr<SeasonData> SeasonDataHelper::CreatePastVantorSeason() {
    // A 24-hour season (30 - 6) that ended six hours ago, so GetStatus gives Concluded.
    const std::int64_t now = Seasons::NowUnixSeconds();
    return CreateRandomSeason(now - 30 * kHour, now - 6 * kHour, kVantorName, kVantorPath);
}

std::shared_ptr<SeasonData> SeasonDataHelper::CreateUpcomingVantorSeason() {
    // With leadTime 0 the lead start equals the start, ten hours from now.
    const std::int64_t now = Seasons::NowUnixSeconds();
    return CreateRandomSeason(now + 10 * kHour, now + 34 * kHour, kVantorName, kVantorPath);
}

std::shared_ptr<SeasonsResult> SeasonDataHelper::CreateDummySeasons() {
    auto result = std::make_shared<SeasonsResult>();
    result->seasons.push_back(CreateGlobalSeason());
    result->seasons.push_back(CreateOpenVantorSeason());
    return result;
}

std::shared_ptr<UnclaimedSeasonsResult> SeasonDataHelper::CreateDummyUnclaimedSeasonResult() {
    auto entry = std::make_shared<UnclaimedSeasonData>();
    entry->finalScore = 50;
    entry->finalTier = Tier::First;
    entry->finalRank = 1;
    entry->season = CreatePastVantorSeason();
    auto result = std::make_shared<UnclaimedSeasonsResult>();
    result->seasons.push_back(std::move(entry));
    return result;
}

}  // namespace TARN
