// Every wire record writes and reads back to the same JSON, starting from its
// constructor's values: the reader and the writer agree on every member kind.
#include <gtest/gtest.h>

#include "data/backend/api/models/APIConfigResult.h"
#include "data/backend/api/models/DailyCoinsResult.h"
#include "data/backend/api/models/DownloadableContentResult.h"
#include "data/backend/api/models/GuestLoginResult.h"
#include "data/backend/api/models/InventoryResult.h"
#include "data/backend/api/models/LeaderboardResult.h"
#include "data/backend/api/models/MatchHistoryResult.h"
#include "data/backend/api/models/ModelConfig.h"
#include "data/backend/api/models/NewsResult.h"
#include "data/backend/api/models/SeasonsResult.h"
#include "data/backend/api/models/SkillResult.h"
#include "data/backend/api/models/StorePurchaseResults.h"
#include "data/backend/api/models/TournamentListItemResult.h"
#include "data/backend/api/models/TournamentResult.h"
#include "data/backend/api/models/UnlockSkillInput.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/backend/api/models/battlepass/MissionObject.h"
#include "data/backend/api/models/battlepass/UserBattlePassDataResult.h"
#include "data/backend/api/models/battlepass/UserBattlePassIdResult.h"
#include "data/backend/json/JsonRecord.h"

namespace TARN {
namespace {

// Empty fixture that carries the record type into the test as TypeParam. A new record type is
// covered once it is added to the Records list below, with its header included above.
template <typename T>
class AllRecords : public ::testing::Test {};

using Records = ::testing::Types<
    APIConfigResult, CharacterData, CharacterNicknameResult, NicknameCollection, DailyCoinsResult,
    DailyCoinsStatusResult, DownloadableContentResult, GuestLoginResult, InventoryResult,
    UpdateCharacterItemResult, LeaderboardResult, MatchHistoryResult, ModelConfigResult, NewsResult,
    SeasonsResult, UnclaimedSeasonsResult, SkillResult, SingleCharacterPackResult, SquadCharacterPackResult,
    PurchaseMysteryBoxData, ArenaStatusResult, TournamentListItemResult, TournamentResult, UnlockSkillInput,
    UserProfileResult, UserSearchResult, TARNStatisticsResult, IndividualStatisticsResult,
    BattlePass::MissionObject, BattlePass::UserBattlePassDataResult, BattlePass::UserBattlePassIdResult,
    BattlePass::BattlePassRewardResult, BattlePass::MissionRewardsResult, BattlePass::Mission>;
// Instantiates the test once per listed type, so a failure names the record that caused it.
TYPED_TEST_SUITE(AllRecords, Records);

// Writes a default record, reads that text back and writes the result again.
TYPED_TEST(AllRecords, DefaultRecordSurvivesARoundTrip) {
    // A const object without an initialiser compiles only if the type's constructor or its member
    // initialisers set it up, so a plain struct with bare members would be rejected here.
    const TypeParam original;
    const std::string written = Json::ToJson(original);
    const auto read = Json::FromJson<TypeParam>(written);
    ASSERT_TRUE(read.Ok()) << read.error;
    // Checked apart from Ok(), because a read can succeed and still yield no record, as it does
    // for the text "null".
    ASSERT_TRUE(read.data);
    // Comparing the two texts spares the records an equality operator and takes in nested records
    // as well.
    EXPECT_EQ(Json::ToJson(*read.data), written);
}

}  // namespace
}  // namespace TARN
