// The offline backend: what each operation answers, when the answer
// arrives, which operations refuse, and how the local profile changes.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/backend/api/dummy/DummyAPIHelper.h"
#include "data/backend/api/dummy/DummyResponses.h"
#include "data/backend/api/dummy/OfflineLeague.h"
#include "data/backend/api/dummy/OfflineStore.h"
#include "data/backend/api/dummy/TARNGameAPIDummy.h"
#include "data/backend/json/JsonRecord.h"
#include "data/global/GlobalData.h"
#include "data/livecontent/ContentIds.h"
#include "engine/kernel/Time.h"
#include "engine/base/FileSystem.h"
#include "tests/data/api/ApiFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace TARN;
using namespace TARN::API;
using Transport::TARNWebResult;
using Transport::TransferResult;

// The timing checks all measure against the helper's own constant, so a changed delay moves the
// expected window with it. It is compared with differences of the unscaled clock, so both have to
// be in the same unit.
constexpr double kDelay = DummyAPIHelper::VIRTUAL_CALL_DELAY;
// Answers can only be noticed on a frame, so this is also how late one may arrive after its delay
// has run out. The frame count in the test of refused operations is derived from it too, so a
// different fixture step has to be copied here.
constexpr double kFrame = 0.02;  // the headless fixture's frame length
// Absorbs rounding when clock values built from many small steps are subtracted.
constexpr double kEpsilon = 1e-9;

// What arrived at a callback, and when.
struct Delivery {
    bool arrived = false;
    // Counted apart from the flag, because a callback that ran twice would leave the flag looking
    // the same as one that ran once.
    int calls = 0;
    double at = 0.0;  // unscaled clock at delivery
    TARNWebResult<> web;
    // Stays false for untyped results, which carry no record. CapturePlain never sets it.
    bool hasData = false;
};

// Builds a typed callback that writes down the arrival and then runs the case's checks on the
// record. The Delivery is held by reference and must outlive the callback, while the check is
// copied because the callback runs frames after the calling expression has ended.
template <typename T>
APICallback<T> Capture(Delivery& d, std::function<void(const T&)> check) {
    return [&d, check](const TARNWebResult<T>& result) {
        d.arrived = true;
        ++d.calls;
        d.at = Engine::Time::unscaledTime();
        d.web = result.webResult;
        d.hasData = result.data != nullptr;
        // Without a record the checks are skipped silently, so a caller that needs them to have
        // run must also look at hasData.
        if (result.data && check) check(*result.data);
    };
}

// The untyped counterpart of Capture. Here the whole result is the web result, and the check
// receives it even when it reports an error, as there is no record to test first.
APIPlainCallback CapturePlain(Delivery& d, std::function<void(const TARNWebResult<>&)> check) {
    return [&d, check](const TARNWebResult<>& result) {
        d.arrived = true;
        ++d.calls;
        d.at = Engine::Time::unscaledTime();
        d.web = result;
        if (check) check(result);
    };
}

// Dereferences every entry, so the list must hold no null pointers.
std::size_t CountSlot(const std::vector<std::shared_ptr<CharacterItem>>& items, CharacterItemSlotEnum slot) {
    return std::count_if(items.begin(), items.end(), [slot](const auto& item) { return item->slot == slot; });
}

// A roster character of the canned answers: complete enough to play a match.
void ExpectPlayable(const CharacterData& c, const std::set<std::string>& catalogue) {
    // Adds the character's id to each failure below, since the callers run this helper over whole
    // rosters.
    SCOPED_TRACE(c.id);
    EXPECT_FALSE(c.id.empty());
    // A failed ASSERT leaves only this helper. The caller's loop goes on to the next character, so
    // one broken entry does not hide the others.
    ASSERT_TRUE(c.genome);
    // All six traits are fractions, with both ends of the range from 0 to 1 allowed.
    for (float g : {c.genome->accuracy, c.genome->power, c.genome->skill, c.genome->stamina, c.genome->speed,
                    c.genome->temperamental}) {
        EXPECT_GE(g, 0.0f);
        EXPECT_LE(g, 1.0f);
    }
    // Together with the loop below this fixes the outfit completely: four items and exactly one in
    // each of four slots leaves no room for a duplicate or for an item of another slot.
    EXPECT_EQ(c.inventory.size(), 4u);
    for (auto slot : {CharacterItemSlotEnum::TOPPER, CharacterItemSlotEnum::TOP,
                      CharacterItemSlotEnum::BOTTOM, CharacterItemSlotEnum::FOOTWEAR})
        EXPECT_EQ(CountSlot(c.inventory, slot), 1u);
    ASSERT_TRUE(c.skills && c.skills->skill1 && c.skills->skill2);
    EXPECT_FLOAT_EQ(c.skills->blend, 0.5f);
    // Has to be fatal, because entries 0 and 1 are indexed below.
    ASSERT_EQ(c.unlockedSkills.size(), 2u);
    for (const auto& skill : c.unlockedSkills) {
        EXPECT_EQ(skill->level, 1);
        EXPECT_TRUE(catalogue.count(skill->id)) << skill->id;
    }
    // The equipped pair must be the unlocked pair in the same order, so a character never plays
    // with a skill it has not unlocked.
    EXPECT_EQ(c.skills->skill1->id, c.unlockedSkills[0]->id);
    EXPECT_EQ(c.skills->skill2->id, c.unlockedSkills[1]->id);
}

// Drives the offline client frame by frame and compares what its callbacks receive with the canned
// data, the local profile and the stored league. An operation only starts the wait; nothing
// arrives until the test runs frames, through ExpectDeliveredAfterDelay when timing matters or
// through Answer when only the result does. Profile, store and clock are shared by the whole
// process, so the fixture gives each test its own folder and resets that state afterwards.
class TARNGameAPIDummyTest : public ApiFixture {
protected:
    // The offline backend keeps its state in the data folder: one of the test's own.
    void SetUp() override {
        // Set before the base set-up, so that whatever looks up the data folder from then on finds
        // the temporary one.
        Engine::FileSystem::SetDataDirOverride(_data.Path());
        ApiFixture::SetUp();
    }
    void TearDown() override {
        // The clock's scale is global and one test sets it to 0. Left there, it would stop scaled
        // time for the tests that follow.
        Engine::Time::SetTimeScale(1.0);
        GlobalData::ResetClassState();
        ApiFixture::TearDown();
        // The shared store is dropped while its folder still exists: _data is a member and is
        // destroyed only after TearDown has returned. The next test then opens a store in its own
        // folder instead of reusing this one.
        OfflineStore::ResetShared();
        Engine::FileSystem::SetDataDirOverride({});
    }
    TestSupport::TempFolder _data;

    // Runs frames until the delivery arrives; checks it came exactly one
    // delay after `calledAt` on the unscaled clock (within one frame).
    void ExpectDeliveredAfterDelay(Delivery& d, double calledAt) {
        // Checked before any frame runs, so an arrival at this point means the callback was
        // invoked from within the call itself.
        EXPECT_FALSE(d.arrived) << "answered inside the call";
        // Being fatal, this skips the time checks when nothing arrived, as the recorded time would
        // still be 0. Callers have to ask HasFatalFailure if they want to stop as well.
        ASSERT_TRUE(FramesUntil([&] { return d.arrived; }));
        EXPECT_GE(d.at - calledAt, kDelay - kEpsilon) << "answered early";
        // An answer to a call made at time t is accepted from t + kDelay up to t + kDelay + 0.02,
        // because the delay may run out just after a frame has been processed and is then seen on
        // the next one.
        EXPECT_LE(d.at - calledAt, kDelay + kFrame + kEpsilon) << "answered late";
        EXPECT_EQ(d.calls, 1);
    }

    static std::set<std::string> Catalogue() {
        // The two iterators come from separate calls, so SkillIds() has to hand out one and the
        // same container each time.
        return {DummyResponses::SkillIds().begin(), DummyResponses::SkillIds().end()};
    }

    // A local profile with one character "c1" wearing two items.
    static std::shared_ptr<CharacterData> GiveLocalProfile() {
        // The one character object is placed in the roster and in the team and is also returned. A
        // test can therefore watch the profile being edited through its own pointer, without
        // looking the character up again.
        auto profile = std::make_shared<UserProfileResult>();
        profile->id = "local";
        auto character = CharacterData::CreateDefault("c1");
        // Two items, a number that differs from the six of the canned inventory, so that replacing
        // and appending give different counts.
        character->inventory = {std::make_shared<CharacterItem>(), std::make_shared<CharacterItem>()};
        profile->characters = {character};
        profile->team = {character};
        GlobalData::LocalUserProfile = profile;
        return character;
    }

    // Calls an operation and drives frames until its answer arrives.
    template <typename T, typename Call>
    TARNWebResult<T> Answer(Call call) {
        // Turns a callback operation into a plain return value. The optional tells "no answer yet"
        // from an answer that reports an error, and it may live on the stack because frames are
        // run here until the callback has filled it.
        std::optional<TARNWebResult<T>> answer;
        call([&answer](const TARNWebResult<T>& result) { answer = result; });
        // EXPECT rather than ASSERT, since ASSERT can only be used in functions that return void.
        EXPECT_TRUE(FramesUntil([&] { return answer.has_value(); }));
        // If no answer came, the caller gets a connection error instead of an exception from an
        // empty optional, and its own checks on the result can then fail normally.
        return answer.value_or(TARNWebResult<T>(TARNWebResult<>("", TransferResult::ConnectionError, 0, "", "", "")));
    }

    TARNGameAPIDummy api;
};

// ----- every answering operation -----

struct AnswerCase {
    const char* name;
    // Starts the operation and hooks its checks to the Delivery. The checks run later, inside the
    // callback, so a failed ASSERT in them ends only that callback and not the loop over the
    // cases.
    std::function<void(TARNGameAPIDummy&, Delivery&)> call;
    bool plain = false;  // an untyped result: no record to read
};

// One entry per operation that answers, all run by the same timing test. A new entry needs only
// the call and its checks; delay, success code and presence of a record are verified by that loop.
// Untyped operations must set the last member to true, or the loop would demand a record they do
// not have.
std::vector<AnswerCase> AnswerCases() {
    // The lambdas below copy this set, as they are called after this function has returned.
    const auto catalogue =
        std::set<std::string>(DummyResponses::SkillIds().begin(), DummyResponses::SkillIds().end());
    return {
        {"GetConfig",
         [](auto& api, Delivery& d) {
             api.GetConfig(Capture<APIConfigResult>(d, [](const APIConfigResult& r) {
                 EXPECT_EQ(r.appVersion, 1);
                 std::vector<std::string> keys;
                 for (const auto& e : r.environments) {
                     keys.push_back(e->key);
                     EXPECT_FALSE(e->url.empty());
                     EXPECT_FALSE(e->loginUrl.empty());
                     EXPECT_FALSE(e->maintenance);
                     EXPECT_FALSE(e->androidMaintenance || e->iOSMaintenance);
                     // LEGACY is the single environment with version 0; the other five have
                     // version 1.
                     EXPECT_EQ(e->version, e->key == "LEGACY" ? 0 : 1);
                 }
                 // Compares the whole list, so a missing, extra or reordered environment fails.
                 EXPECT_EQ(keys, (std::vector<std::string>{"PROD", "STAGING", "DEV", "MASTER", "SANDBOX",
                                                           "LEGACY"}));
             }));
         }},
        {"LoginGuest",
         [](auto& api, Delivery& d) {
             api.LoginGuest("device", "secret", Capture<GuestLoginResult>(d, [](const GuestLoginResult& r) {
                                EXPECT_FALSE(r.token.empty());
                            }));
         }},
        {"GetAvailableInventory",
         [](auto& api, Delivery& d) {
             api.GetAvailableInventory(Capture<InventoryResult>(d, [](const InventoryResult& r) {
                 // The slot counts below add up to this total, 5 + 5 + 3 + 2 = 15, so no item can
                 // belong to any other slot.
                 ASSERT_EQ(r.inventory.size(), 15u);
                 EXPECT_EQ(CountSlot(r.inventory, CharacterItemSlotEnum::BOTTOM), 5u);
                 EXPECT_EQ(CountSlot(r.inventory, CharacterItemSlotEnum::FOOTWEAR), 5u);
                 EXPECT_EQ(CountSlot(r.inventory, CharacterItemSlotEnum::TOP), 3u);
                 EXPECT_EQ(CountSlot(r.inventory, CharacterItemSlotEnum::TOPPER), 2u);
                 std::set<std::string> ids;
                 for (const auto& item : r.inventory) {
                     ids.insert(item->id);
                     EXPECT_TRUE(item->characterId.empty());
                     EXPECT_FALSE(item->type.empty());
                     EXPECT_FALSE(item->styleName.empty());
                     const bool rare = item->tier == RarityEnum::rare;
                     // A rare item is accepted only as footwear. With the count of exactly one
                     // rare item further down, this pins the list to fourteen common items and one
                     // rare pair of footwear.
                     EXPECT_TRUE(item->tier == RarityEnum::common ||
                                 (rare && item->slot == CharacterItemSlotEnum::FOOTWEAR));
                 }
                 // Ids go into a set, so a repeated id would make it smaller than the fifteen
                 // items.
                 EXPECT_EQ(ids.size(), 15u);
                 EXPECT_EQ(std::count_if(r.inventory.begin(), r.inventory.end(),
                                         [](const auto& i) { return i->tier == RarityEnum::rare; }),
                           1);
             }));
         }},
        {"UpdateInventoryItemToCharacter",
         [catalogue](auto& api, Delivery& d) {
             api.UpdateInventoryItemToCharacter(
                 "asked_for", "item",
                 Capture<UpdateCharacterItemResult>(d, [catalogue](const UpdateCharacterItemResult& r) {
                     EXPECT_EQ(r.inventory.size(), 2u);
                     ASSERT_TRUE(r.character);
                     const auto& c = *r.character;
                     // The answered character must carry the id that was asked for but otherwise
                     // look like the default character. A default one is built here for
                     // comparison, so a change to the defaults needs no change in this test.
                     const auto look = CharacterData::CreateDefault("asked_for");
                     EXPECT_EQ(c.id, "asked_for");
                     // Members are compared by their JSON names, which lets one loop cover them
                     // and lets the failure message name the one that differs.
                     for (const char* member :
                          {"bottomName", "celebration", "eyesName", "footwearName", "headName", "skin",
                           "topName", "topperName", "hair", "topPrimary", "detail1", "tier"})
                         EXPECT_EQ(Json::ToJsonValue(c)[member], Json::ToJsonValue(*look)[member]) << member;
                     ASSERT_TRUE(c.genome);
                     EXPECT_FLOAT_EQ(c.genome->speed, 0.5f);
                     EXPECT_FLOAT_EQ(c.genome->temperamental, 0.5f);
                     EXPECT_FALSE(c.pattern.empty());
                     ASSERT_EQ(c.inventory.size(), 6u);
                     // All six items are copies of one another, which is checked by comparing each
                     // with the first as JSON text.
                     for (const auto& item : c.inventory)
                         EXPECT_EQ(Json::ToJson(*item), Json::ToJson(*c.inventory[0]));
                     // The same skill is listed five times at level 3, and both equipped skills
                     // below refer to that same id. Code that expects distinct unlocked skills
                     // cannot use this answer as a sample.
                     ASSERT_EQ(c.unlockedSkills.size(), 5u);
                     for (const auto& s : c.unlockedSkills) {
                         EXPECT_EQ(s->id, c.unlockedSkills[0]->id);
                         EXPECT_EQ(s->level, 3);
                     }
                     EXPECT_TRUE(catalogue.count(c.unlockedSkills[0]->id));
                     EXPECT_FLOAT_EQ(c.skills->blend, 0.5f);
                     EXPECT_EQ(c.skills->skill1->id, c.unlockedSkills[0]->id);
                     EXPECT_EQ(c.skills->skill2->id, c.unlockedSkills[0]->id);
                 }));
         }},
        {"ClaimDailyCoins",
         [](auto& api, Delivery& d) {
             api.ClaimDailyCoins(Capture<DailyCoinsResult>(d, [](const DailyCoinsResult& r) {
                 EXPECT_EQ(r.coins, 100);
                 EXPECT_EQ(r.day, 1);
             }));
         }},
        {"GetLastRewardClaimed",
         [](auto& api, Delivery& d) {
             api.GetLastRewardClaimed(Capture<DailyCoinsStatusResult>(d, [](const DailyCoinsStatusResult& r) {
                 EXPECT_EQ(r.day, 1);
                 // Day 1 without a claim time: the status describes a reward that has not been
                 // collected yet.
                 EXPECT_FALSE(r.claimedAt);
             }));
         }},
        {"ListAssetBundles",  // the packaged bundles are the offline game's: nothing to download
         [](auto& api, Delivery& d) {
             api.ListAssetBundles("tag", "linux",
                                  Capture<DownloadableContentList>(
                                      d, [](const DownloadableContentList& r) { EXPECT_TRUE(r.empty()); }));
         }},
        {"GetNews",
         [](auto& api, Delivery& d) {
             api.GetNews(NewsLanguage{}, Capture<NewsResult>(d, [](const NewsResult& r) {
                             ASSERT_EQ(r.news.size(), 1u);
                             const auto& n = *r.news[0];
                             EXPECT_FALSE(n.id.empty());
                             EXPECT_FALSE(n.title.empty());
                             // The text has to span more than one line, so the news view gets a
                             // line break to lay out.
                             EXPECT_NE(n.description.find('\n'), std::string::npos);
                             EXPECT_EQ(n.source, "Other");
                             EXPECT_FALSE(n.image.empty());
                             EXPECT_EQ(n.language, "en");
                             EXPECT_EQ(n.country, "USA");
                             EXPECT_FALSE(n.publishedAt.empty());
                             EXPECT_TRUE(n.author.empty() && n.url.empty() && n.category.empty());
                         }));
         }},
        {"GetUserProfile",
         [catalogue](auto& api, Delivery& d) {
             api.GetUserProfile("", Capture<UserProfileResult>(d, [catalogue](const UserProfileResult& r) {
                                    ASSERT_EQ(r.characters.size(), 5u);
                                    for (const auto& c : r.characters) ExpectPlayable(*c, catalogue);
                                    ASSERT_EQ(r.team.size(), 4u);
                                    // The team has four members out of a roster of five, and each
                                    // of them must be found in the roster by id.
                                    for (const auto& member : r.team)
                                        EXPECT_TRUE(r.FindCharacter(member->id)) << member->id;
                                    EXPECT_FALSE(r.username.empty());
                                    EXPECT_GT(r.wins + r.losses + r.draws, 0);
                                    EXPECT_GT(r.rankGlobal, 0);
                                    EXPECT_GT(r.coins, 0);
                                    EXPECT_GT(r.skillPoints, 0);
                                    EXPECT_EQ(r.unlockedArenas, (std::vector<std::string>{"Arena_01"}));
                                }));
         }},
        {"ListSkills",
         [](auto& api, Delivery& d) {
             api.ListSkills(Capture<SkillList>(d, [](const SkillList& r) {
                 ASSERT_EQ(r.size(), 22u);
                 // Counting by category also catches a misspelt one, which would show up as an
                 // additional key in the map compared below.
                 std::map<std::string, int> categories;
                 std::vector<std::string> ids;
                 for (const auto& skill : r) {
                     SCOPED_TRACE(skill->id);
                     ids.push_back(skill->id);
                     ++categories[skill->category];
                     ASSERT_TRUE(skill->levels);
                     const auto& l = *skill->levels;
                     int level = 0;
                     // Walks over the addresses of the four level pointers, so a missing level is
                     // reported by the ASSERT before it is dereferenced.
                     for (const auto* entry : {&l.level1, &l.level2, &l.level3, &l.level4}) {
                         ++level;
                         ASSERT_TRUE(*entry);
                         // The level counter is raised before it is used, hence the minus one:
                         // level 3 reads index 2 and expects a cost of 32000.
                         EXPECT_EQ((*entry)->cost, (std::array{3200, 8000, 32000, 128000})[level - 1]);
                         // The models ship with the game: no level names a download.
                         EXPECT_EQ((*entry)->path, "");
                         EXPECT_EQ((*entry)->checksum, "");
                         ASSERT_TRUE((*entry)->superpowers && (*entry)->superpowers->supershot);
                         EXPECT_GT((*entry)->superpowers->supershot->cooldown, 0);
                     }
                     ASSERT_TRUE(skill->superpowers && skill->superpowers->colossus);
                     EXPECT_FALSE(skill->superpowers->colossus->animation.empty());
                     // The tag is derived from the display name, so the two have to change
                     // together.
                     EXPECT_EQ(skill->tags, (std::vector<std::string>{"name:" + skill->displayName}));
                 }
                 EXPECT_EQ(categories,
                           (std::map<std::string, int>{{"OFFENSE", 7}, {"DEFENSE", 7}, {"TEAMWORK", 8}}));
                 // Order counts as well: the list must follow SkillIds() entry by entry, not
                 // merely contain the same ids.
                 EXPECT_EQ(ids, DummyResponses::SkillIds());
             }));
         }},
        {"UnlockSkillForCharacter",
         [](auto& api, Delivery& d) {
             api.UnlockSkillForCharacter(UnlockSkillInput{}, CapturePlain(d, [](const TARNWebResult<>& r) {
                                             // Success is told by the result code alone; the body
                                             // is empty.
                                             EXPECT_EQ(r.responseText, "");
                                         }));
         },
         true},
        {"RequestTournamentMatch",
         [](auto& api, Delivery& d) {
             api.RequestTournamentMatch(
                 "season_7", Capture<TournamentResult>(d, [](const TournamentResult& r) {
                     EXPECT_EQ(r.status, MatchStatusEnum::PENDING);
                     EXPECT_EQ(r.seasonId, "season_7");
                     // A pending match has no outcome yet. Goals, result and rewards must be
                     // absent rather than zero, because a present 0 would read as a real score.
                     EXPECT_FALSE(r.goals || r.opponentGoals || r.result);
                     EXPECT_FALSE(r.resultCoins || r.resultRatingChange || r.resultSkillPoints);
                     EXPECT_TRUE(r.requestedAt && r.updatedAt);
                     EXPECT_EQ(r.team.size(), 4u);
                     ASSERT_TRUE(r.opponent);
                     ASSERT_EQ(r.opponent->team.size(), 4u);
                     // The two sides never share a character.
                     for (const auto& mine : r.team)
                         for (const auto& theirs : r.opponent->team) EXPECT_NE(mine->id, theirs->id);
                 }));
         }},
        {"GetLeaderboard",
         [](auto& api, Delivery& d) {
             api.GetLeaderboard("season_7", Capture<LeaderboardResult>(d, [](const LeaderboardResult& r) {
                                    ASSERT_TRUE(r.player);
                                    EXPECT_EQ(r.player->tier, 1);
                                    // The fallback of -1 makes a missing value fail the
                                    // comparison, where reading an empty optional directly would
                                    // be undefined.
                                    EXPECT_EQ(r.player->horizon.value_or(-1), 99);
                                    EXPECT_EQ(r.player->rank, 30);
                                    EXPECT_EQ(r.player->rating, 100);
                                    EXPECT_TRUE(r.country.empty());
                                    EXPECT_TRUE(r.friends.empty());
                                    ASSERT_EQ(r.global.size(), 10u);
                                    for (int i = 0; i < 10; ++i) {
                                        const auto& e = *r.global[i];
                                        EXPECT_EQ(e.username, "Dummy_" + std::to_string(i));
                                        // Rankings count from 0 and match the position in the
                                        // list: entry 3 is "Dummy_3" with ranking 3.
                                        EXPECT_EQ(e.ranking, i);
                                        // The ids differ from one call to the next, so only their
                                        // length can be checked. Tier and rating below are
                                        // likewise held to a range instead of a value.
                                        EXPECT_EQ(e.id.size(), 36u);
                                        EXPECT_GE(e.tier, 0);
                                        EXPECT_LE(e.tier, 3);
                                        EXPECT_GE(e.rating, 0);
                                        EXPECT_LE(e.rating, 999);
                                    }
                                }));
         }},
        {"PurchaseCharacter",
         [](auto& api, Delivery& d) {
             api.PurchaseCharacter(
                 Capture<SingleCharacterPackResult>(d, [](const SingleCharacterPackResult& r) {
                     ASSERT_TRUE(r.character && r.character->genome);
                     EXPECT_FALSE(r.character->headName.empty());
                     ASSERT_EQ(r.character->inventory.size(), 4u);
                     for (const auto& item : r.character->inventory) {
                         EXPECT_FALSE(item->type.empty());
                         // Items of a bought character have a type but no id, unlike the items
                         // from the mystery boxes, so they cannot be told apart by id.
                         EXPECT_TRUE(item->id.empty());
                     }
                     EXPECT_EQ(r.skillPoints, 500);
                 }));
         }},
        {"PurchaseCharacterPack",
         [](auto& api, Delivery& d) {
             api.PurchaseCharacterPack(
                 Capture<SquadCharacterPackResult>(d, [](const SquadCharacterPackResult& r) {
                     ASSERT_EQ(r.characters.size(), 4u);
                     std::set<std::string> ids;
                     for (const auto& c : r.characters) {
                         ids.insert(c->id);
                         EXPECT_TRUE(c->genome);
                         EXPECT_EQ(c->inventory.size(), 4u);
                     }
                     // Four different ids, so adding the whole pack to a roster does not make two
                     // characters collide.
                     EXPECT_EQ(ids.size(), 4u);
                     EXPECT_EQ(r.skillPoints, 500);
                 }));
         }},
        {"PurchaseCommonMysteryBox",
         [](auto& api, Delivery& d) {
             api.PurchaseCommonMysteryBox(
                 Capture<PurchaseMysteryBoxData>(d, [](const PurchaseMysteryBoxData& r) {
                     ASSERT_EQ(r.inventory.size(), 3u);
                     using S = CharacterItemSlotEnum;
                     using R = RarityEnum;
                     // The contents are compared position by position, so the order of the items
                     // is part of the expected answer.
                     const std::vector<std::pair<S, R>> expected{
                         {S::TOPPER, R::common}, {S::TOP, R::rare}, {S::FOOTWEAR, R::rare}};
                     for (std::size_t i = 0; i < 3; ++i) {
                         EXPECT_EQ(r.inventory[i]->slot, expected[i].first);
                         EXPECT_EQ(r.inventory[i]->tier, expected[i].second);
                         EXPECT_FALSE(r.inventory[i]->id.empty() || r.inventory[i]->styleName.empty());
                     }
                     EXPECT_EQ(r.arena, "");
                 }));
         }},
        {"PurchaseMythicMysteryBox",
         [](auto& api, Delivery& d) {
             api.PurchaseMythicMysteryBox(
                 Capture<PurchaseMysteryBoxData>(d, [](const PurchaseMysteryBoxData& r) {
                     ASSERT_EQ(r.inventory.size(), 5u);
                     using S = CharacterItemSlotEnum;
                     using R = RarityEnum;
                     const std::vector<std::pair<S, R>> expected{{S::TOPPER, R::common},
                                                                 {S::TOP, R::common},
                                                                 {S::FOOTWEAR, R::rare},
                                                                 {S::BOTTOM, R::rare},
                                                                 {S::BOTTOM, R::mythic}};
                     for (std::size_t i = 0; i < 5; ++i) {
                         EXPECT_EQ(r.inventory[i]->slot, expected[i].first);
                         EXPECT_EQ(r.inventory[i]->tier, expected[i].second);
                     }
                     // Unlike the common box, this one also brings an arena. That arena's skin has
                     // to be among the bundled ones, which CannedIdsAreShippable checks.
                     EXPECT_EQ(r.arena, "Arena_05");
                 }));
         }},
        {"UnlockArena",
         [](auto& api, Delivery& d) {
             api.UnlockArena("Arena_07", Capture<ArenaStatusResult>(d, [](const ArenaStatusResult& r) {
                                 // The requested arena is echoed back as unlocked, whichever id
                                 // was passed.
                                 EXPECT_EQ(r.arena, "Arena_07");
                                 EXPECT_FALSE(r.isLocked);
                             }));
         }},
        {"UserSearch",
         [](auto& api, Delivery& d) {
             api.UserSearch("any", 10, Capture<UserSearchResult>(d, [](const UserSearchResult& r) {
                                ASSERT_EQ(r.users.size(), 1u);
                                EXPECT_FALSE(r.users[0]->username.empty() || r.users[0]->id.empty());
                                EXPECT_EQ(r.users[0]->country, "ARG");
                            }));
         }},
        {"ClaimSeasonRewards",
         [](auto& api, Delivery& d) {
             api.ClaimSeasonRewards("season_7", CapturePlain(d, [](const TARNWebResult<>& r) {
                                        // This operation is untyped, so the profile travels as
                                        // JSON in the response text and is parsed here. The id
                                        // "local" comes from GiveLocalProfile, which the loop over
                                        // the cases must have called first.
                                        auto body = Json::FromJson<UserProfileResult>(r.responseText);
                                        ASSERT_TRUE(body.data) << r.responseText;
                                        EXPECT_EQ(body.data->id, "local");
                                        EXPECT_NE(body.data.get(), GlobalData::LocalUserProfile.get());
                                    }));
         },
         true},
        {"GetUnclaimedSeasons",
         [](auto& api, Delivery& d) {
             api.GetUnclaimedSeasons(Capture<UnclaimedSeasonsResult>(d, [](const UnclaimedSeasonsResult& r) {
                 ASSERT_EQ(r.seasons.size(), 1u);
                 const auto& s = *r.seasons[0];
                 EXPECT_EQ(s.finalScore, 50);
                 EXPECT_EQ(s.finalTier, Tier::First);
                 EXPECT_EQ(s.finalRank, 1);
                 ASSERT_TRUE(s.season && s.season->endDate);
                 EXPECT_EQ(s.season->name, "Vantor");
             }));
         }},
        {"GetSeasons",
         [](auto& api, Delivery& d) {
             api.GetSeasons(Capture<SeasonsResult>(d, [](const SeasonsResult& r) {
                 ASSERT_EQ(r.seasons.size(), 2u);
                 EXPECT_EQ(r.seasons[0]->name, "TARNDefaultSeason");
                 // The default season has neither start nor end, while the second one has both, so
                 // readers of this list must cope with absent dates.
                 EXPECT_FALSE(r.seasons[0]->startDate || r.seasons[0]->endDate);
                 EXPECT_EQ(r.seasons[1]->name, "Vantor");
                 EXPECT_TRUE(r.seasons[1]->startDate && r.seasons[1]->endDate);
             }));
         }},
        {"FinishTutorial",
         [](auto& api, Delivery& d) {
             // Raised first, so that the check after the call proves the operation cleared it. No
             // frame runs in between, which is why the clearing must happen in the call and not
             // with the answer.
             GlobalData::SetShouldPlayTutorial(true);
             api.FinishTutorial("local", CapturePlain(d, {}));
             EXPECT_FALSE(GlobalData::ShouldPlayTutorial()) << "the flag clears at the call";
         },
         true},
    };
}

// The time scale is 0 throughout: a paused game must still get its answers,
// so every one arrives after the delay of the unscaled clock.
TEST_F(TARNGameAPIDummyTest, EveryAnswerArrivesAfterTheDelayOfTheUnscaledClock) {
    // Needed before the loop because the reward case expects the profile with the id "local" to be
    // the one sent back.
    GiveLocalProfile();
    Engine::Time::SetTimeScale(0.0);
    for (const auto& c : AnswerCases()) {
        SCOPED_TRACE(c.name);
        // A new record for each case, so an arrival or call count from the previous operation
        // cannot satisfy this one.
        Delivery d;
        const double calledAt = Engine::Time::unscaledTime();
        // Reading both clocks lets the test show which one the delay follows: the unscaled one
        // must advance by the delay while this one stays put.
        const double scaledAt = Engine::Time::time();
        c.call(api, d);
        ExpectDeliveredAfterDelay(d, calledAt);
        if (HasFatalFailure()) return;  // one lost answer would stall every later case
        EXPECT_EQ(Engine::Time::time(), scaledAt);
        // The canned success of a server answer.
        EXPECT_FALSE(d.web.HasError());
        EXPECT_EQ(d.web.responseResult, TransferResult::Success);
        EXPECT_EQ(d.web.responseCode, 200);
        EXPECT_EQ(d.web.requestMethod, "GET");
        EXPECT_EQ(d.web.url, "");
        EXPECT_EQ(d.web.requestPacket, "");
        // Typed answers must have parsed into a record. If they did not, their checks were
        // skipped, and this is the line that reports it, with the raw text.
        if (!c.plain) {
            EXPECT_TRUE(d.hasData) << d.web.responseText;
        }
    }
}

TEST_F(TARNGameAPIDummyTest, AnswersAreFreshRecordsEveryCall) {
    // Both calls of each operation are started before any frame runs, so two answers of the same
    // kind are pending together and must not share or overwrite one record.
    std::vector<std::shared_ptr<LeaderboardResult>> boards;
    for (int i = 0; i < 2; ++i) {
        api.GetLeaderboard("s", [&](const TARNWebResult<LeaderboardResult>& r) { boards.push_back(r.data); });
    }
    std::shared_ptr<UserProfileResult> first, second;
    api.GetUserProfile("s", [&](const auto& r) { first = r.data; });
    api.GetUserProfile("s", [&](const auto& r) { second = r.data; });
    ASSERT_TRUE(FramesUntil([&] { return boards.size() == 2 && first && second; }));

    // New ids on every call, the same names and rankings in order.
    for (int i = 0; i < 10; ++i) {
        EXPECT_NE(boards[0]->global[i]->id, boards[1]->global[i]->id);
        EXPECT_EQ(boards[0]->global[i]->username, boards[1]->global[i]->username);
    }
    // Two reads of the profile share nothing, so one caller's edit cannot reach another.
    EXPECT_NE(first->characters[0].get(), second->characters[0].get());
    // The contents are equal even though the objects differ, so the profile is stable between
    // reads and only its ownership is separate.
    EXPECT_EQ(Json::ToJson(*first), Json::ToJson(*second));
}

// The ids the content has to ship for the offline game: every skill a
// canned character uses is in the catalogue, and every id is usable as a
// file name ("<skill id>_1.onnx", "arenaskin_<id>").
TEST_F(TARNGameAPIDummyTest, CannedIdsAreShippable) {
    const auto catalogue = Catalogue();
    // The suffix is added before the check because the rule applies to the file name: an id such
    // as "offense_02" is tested as "offense_02_1.onnx".
    for (const auto& id : DummyResponses::SkillIds())
        EXPECT_TRUE(LiveContent::IsSafeContentId(id + "_1.onnx")) << id;
    for (const auto& id : DummyResponses::AssetBundleIds())
        EXPECT_TRUE(LiveContent::IsSafeContentId(id)) << id;

    // Parses the canned text directly, without the client, so there is no delay to wait for and a
    // parse error can be shown in the message.
    auto tournament = Json::FromJson<TournamentResult>(DummyResponses::TournamentMatch("s", 0));
    ASSERT_TRUE(tournament.data && tournament.data->opponent) << tournament.error;
    for (const auto& c : tournament.data->team) ExpectPlayable(*c, catalogue);
    for (const auto& c : tournament.data->opponent->team) ExpectPlayable(*c, catalogue);

    // Arenas named by the answers have their skin bundle in the list.
    const auto& skins = DummyResponses::ArenaSkinIds();
    // The first six characters, "Arena_", are cut off, so "Arena_05" is looked up as "05". These
    // names have to be kept in step with the arenas that the profile and the mystery box answer
    // with.
    for (const char* arena : {"Arena_01", "Arena_05"})
        EXPECT_NE(std::find(skins.begin(), skins.end(), std::string(arena).substr(6)), skins.end()) << arena;
}

// ----- operations without an offline answer -----

TEST_F(TARNGameAPIDummyTest, UnansweredOperationsThrowAtTheCallAndNeverCallBack) {
    int callbacks = 0;
    // A generic lambda converts to every callback type used below, so a single counter covers all
    // the operations.
    auto any = [&callbacks](const auto&) { ++callbacks; };
    // Each call is wrapped in a function so that the exception is thrown inside EXPECT_THROW. The
    // last entry names an opponent: that overload refuses, while the one with only a season
    // answers.
    const std::vector<std::pair<const char*, std::function<void()>>> calls{
        {"GetCharacterNickname", [&] { api.GetCharacterNickname("c1", any); }},
        {"UpdateCharacterNickname", [&] { api.UpdateCharacterNickname(CharacterNicknameResult{}, any); }},
        {"GetUserBattlePassData", [&] { api.GetUserBattlePassData("bp", any); }},
        {"GeRefreshMission", [&] { api.GeRefreshMission("bp", "m", any); }},
        {"UpdateMissionProgress", [&] { api.UpdateMissionProgress("bp", {}, any); }},
        {"ClaimBattlePassReward", [&] { api.ClaimBattlePassReward("bp", "r", any); }},
        {"ClaimMission", [&] { api.ClaimMission("bp", BattlePass::MissionObject{}, any); }},
        {"RequestTournamentMatch with opponent", [&] { api.RequestTournamentMatch("s", "user", any); }},
    };
    for (const auto& [name, call] : calls) EXPECT_THROW(call(), NotImplementedError) << name;

    // The operations that only configure a live client do nothing at all.
    EXPECT_NO_THROW(api.SetAuthToken(""));
    EXPECT_NO_THROW(api.SignOut());
    EXPECT_NO_THROW(api.SetServerPath("https://elsewhere"));
    EXPECT_NO_THROW(api.Dispose());

    // Lets three full delays pass, so that an answer scheduled in spite of the exception would
    // have arrived and been counted. With a delay of one second this would be 3 / 0.02 = 150
    // frames.
    app->RunFrames(static_cast<std::int64_t>(3 * kDelay / kFrame));
    EXPECT_EQ(callbacks, 0);
    // No routine may be left waiting either, which rules out an answer that is merely later than
    // the frames run above.
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), 0u);
}

// ----- the two operations that edit the local profile -----

TEST_F(TARNGameAPIDummyTest, CharacterInventoryIsReplacedInPlaceBeforeTheAnswer) {
    auto character = GiveLocalProfile();
    std::vector<std::shared_ptr<CharacterData>> answers;
    // The second call shows that repeating the request does not pile up items. The profile starts
    // with two: replacing gives 6 after each call, while appending would already give 8 after the
    // first.
    for (int call = 0; call < 2; ++call) {
        api.GetCharacterInventory("c1",
                                  [&](const TARNWebResult<CharacterData>& r) { answers.push_back(r.data); });
        // Replaced, not extended, and already at the call.
        ASSERT_EQ(character->inventory.size(), 6u);
    }
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
    for (const auto& answer : answers) {
        ASSERT_TRUE(answer);
        // The answer is an object of its own, so a caller that edits it does not change the
        // profile behind its back.
        EXPECT_NE(answer.get(), character.get());
        EXPECT_EQ(answer->id, "c1");
        ASSERT_EQ(answer->inventory.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            // Types count from 1 while the index counts from 0, so the items run from "Topper_01"
            // to "Topper_06" in this order.
            EXPECT_EQ(answer->inventory[i]->type, "Topper_0" + std::to_string(i + 1));
            EXPECT_EQ(answer->inventory[i]->tier, RarityEnum::common);
            EXPECT_EQ(answer->inventory[i]->id, "");
        }
    }
}

TEST_F(TARNGameAPIDummyTest, EquippedSkillsAreTheProfilesOwnCopy) {
    auto character = GiveLocalProfile();
    // The lines below write straight through skill1 and skill2, which relies on a
    // default-constructed blend already owning both records.
    DudAzezIkillsBlend blend;
    // The two skills get different ids and levels, and the blend is not the usual 0.5, so swapped
    // skills or a default left in place would be noticed.
    blend.blend = 0.25f;
    blend.skill1->id = "offense_02";
    blend.skill1->level = 2;
    blend.skill2->id = "defense_04";
    blend.skill2->level = 4;

    std::shared_ptr<DudAzezIkillsBlend> answer;
    api.EquipSkillForCharacter("c1", blend,
                               [&](const TARNWebResult<DudAzezIkillsBlend>& r) { answer = r.data; });
    ASSERT_TRUE(character->skills);
    EXPECT_EQ(Json::ToJson(*character->skills), Json::ToJson(blend)) << "equipped at the call";

    blend.skill1->id = "changed_by_the_caller";  // the caller keeps editing its own record
    // The skills are held through pointers, so copying only the outer record would let the
    // caller's edit show up here. The profile needs copies of the inner records as well.
    EXPECT_EQ(character->skills->skill1->id, "offense_02");

    ASSERT_TRUE(FramesUntil([&] { return answer != nullptr; }));
    EXPECT_FLOAT_EQ(answer->blend, 0.25f);
    EXPECT_EQ(answer->skill1->id, "offense_02");
    EXPECT_EQ(answer->skill2->level, 4);
    // The profile's record and the answer are separate too, so after the call there are three
    // independent copies: the caller's, the profile's and the answer's.
    EXPECT_NE(answer.get(), character->skills.get());
}

// An id the profile lacks, or no profile yet: a "not found" failure after
// the usual delay, and the profile stays as it was.
TEST_F(TARNGameAPIDummyTest, UnknownCharacterIsAFailureNotASuccess) {
    struct Case {
        const char* name;
        bool withProfile;
    };
    for (const Case c : {Case{"unknown id", true}, Case{"no profile", false}}) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CharacterData> character = c.withProfile ? GiveLocalProfile() : nullptr;
        // A snapshot as text, because the pointer itself would follow any edit and could not show
        // one.
        const std::string before = character ? Json::ToJson(*character) : "";

        Delivery inventory, skills;
        double calledAt = Engine::Time::unscaledTime();
        api.GetCharacterInventory("nobody", Capture<CharacterData>(inventory, {}));
        api.EquipSkillForCharacter("nobody", DudAzezIkillsBlend{}, Capture<DudAzezIkillsBlend>(skills, {}));
        // Only the first answer is timed. Both calls were made without a frame between them, so
        // for the second it is enough to wait until it is there.
        ExpectDeliveredAfterDelay(inventory, calledAt);
        ASSERT_TRUE(FramesUntil([&] { return skills.arrived; }));
        for (const Delivery* d : {&inventory, &skills}) {
            EXPECT_TRUE(d->web.HasError());
            EXPECT_EQ(d->web.responseCode, 404);
            // A failure brings no record, so a callback has to test the data pointer before using
            // it.
            EXPECT_FALSE(d->hasData);
        }
        if (character) {
            EXPECT_EQ(Json::ToJson(*character), before);
        }
        // Removes the profile of the first case. Otherwise the second one, which is meant to run
        // without a profile, would still find it.
        GlobalData::ResetClassState();
    }
}

}  // namespace

namespace {

// One league match on the offline backend, the calls in the road's order:
// the profile, a new match, START with the line-up, END with the score and
// the statistics, the career statistics; then a new process (the store
// opened again from its file) sees the rewards, the rating and the match in
// the history, and a resent END pays nothing more.
TEST_F(TARNGameAPIDummyTest, ALeagueMatchAndItsRewardsSurviveARestart) {
    // Kept as the baseline for the checks after the restart, which compare differences and so do
    // not depend on the starting values.
    const auto before = Answer<UserProfileResult>([&](auto cb) { api.GetUserProfile("s1", cb); }).data;
    ASSERT_TRUE(before);
    const auto match = Answer<TournamentResult>([&](auto cb) { api.RequestTournamentMatch("s1", cb); }).data;
    ASSERT_TRUE(match);
    EXPECT_EQ(match->status, MatchStatusEnum::PENDING);
    EXPECT_EQ(match->seasonId, "s1");

    const auto started = Answer<TournamentResult>([&](auto cb) {
        api.StartTournamentEvent("s1", match->id, before->team, cb);
    });
    ASSERT_TRUE(started.data) << started.webResult.responseText;
    EXPECT_EQ(started.data->status, MatchStatusEnum::ACTIVE);

    TARNStatisticsResult statistics;
    statistics.statistics = std::make_shared<Statistics>();
    const auto ended = Answer<TournamentResult>([&](auto cb) {
        // With a score of 3 to 1 the match must come back as a WIN. The statistics passed along
        // are an empty record, so the outcome has to follow from the two scores.
        api.EndTournamentEvent("s1", match->id, 3, 1, statistics, cb);
    }).data;
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->status, MatchStatusEnum::COMPLETE);
    EXPECT_EQ(ended->result, MatchResultEnum::WIN);
    // Compared with the league's own constants, so the rewards can be retuned without touching
    // this test.
    EXPECT_EQ(ended->resultCoins, OfflineLeague::WIN.coins);
    EXPECT_EQ(ended->resultRatingChange, OfflineLeague::WIN.ratingChange);

    auto played = std::make_shared<IndividualStatistic>();
    played->playerId = before->team.at(0)->id;
    played->gamesWin = 1;
    played->goals = 2;
    // The returned value is not needed, but going through Answer still waits for the reply, and
    // fails if none comes, before the store is closed below.
    Answer<TournamentResult>([&](auto cb) { api.SaveCharactersStats({played}, cb); });

    // A new process: nothing but the file carries the state.
    OfflineStore::ResetShared();
    // A second client is used from here on. Together with the reset store this leaves the file as
    // the only source for the values read below.
    TARNGameAPIDummy restarted;
    const auto after = Answer<UserProfileResult>([&](auto cb) { restarted.GetUserProfile("s1", cb); }).data;
    ASSERT_TRUE(after);
    EXPECT_EQ(after->coins, before->coins + OfflineLeague::WIN.coins);
    EXPECT_EQ(after->skillPoints, before->skillPoints + OfflineLeague::WIN.skillPoints);
    // The rating is read from the profile after reopening, so the reward must have been saved when
    // the match ended and not just reported in the answer.
    EXPECT_EQ(after->rating, before->rating + OfflineLeague::WIN.ratingChange);
    EXPECT_EQ(after->wins, before->wins + 1);

    const auto history = Answer<MatchHistoryResult>([&](auto cb) { restarted.GetGlobalMatchHistory(cb); }).data;
    ASSERT_TRUE(history);
    ASSERT_EQ(history->history.size(), 1u);
    EXPECT_EQ(history->history[0]->score, 3);
    EXPECT_EQ(history->history[0]->opponentScore, 1);
    EXPECT_EQ(history->history[0]->seasonId, "s1");
    const auto career = Answer<IndividualStatisticsResult>([&](auto cb) { restarted.GetCharactersStats(cb); }).data;
    ASSERT_TRUE(career && career->individualStatistics);
    ASSERT_EQ(career->individualStatistics->size(), 1u);
    EXPECT_EQ((*career->individualStatistics)[0]->goals, 2.0f);

    // An END sent again (its first answer lost) changes nothing.
    const auto resent = Answer<TournamentResult>([&](auto cb) {
        // Same match id and score as before, now sent to a client that knows the match only from
        // the file. Whether the reward was already paid must therefore be decided from the stored
        // status.
        restarted.EndTournamentEvent("s1", match->id, 3, 1, statistics, cb);
    }).data;
    ASSERT_TRUE(resent);
    EXPECT_EQ(resent->status, MatchStatusEnum::COMPLETE);
    const auto again = Answer<UserProfileResult>([&](auto cb) { restarted.GetUserProfile("s1", cb); }).data;
    // Coins stand for the whole reward here: a second payment would raise them by another
    // OfflineLeague::WIN.coins.
    EXPECT_EQ(again->coins, after->coins);
}

// The events of a match the store does not know fail as a server's would;
// an aborted match pays nothing and stays out of the history.
TEST_F(TARNGameAPIDummyTest, UnknownAndAbortedMatches) {
    const auto unknown = Answer<TournamentResult>([&](auto cb) { api.AbortTournamentEvent("s", "nope", cb); });
    EXPECT_TRUE(unknown.HasError());
    // Same code as for an unknown character, so callers can treat both kinds of missing record
    // alike.
    EXPECT_EQ(unknown.webResult.responseCode, 404);

    const auto match = Answer<TournamentResult>([&](auto cb) { api.RequestTournamentMatch("s", cb); }).data;
    ASSERT_TRUE(match);
    const auto aborted = Answer<TournamentResult>([&](auto cb) { api.AbortTournamentEvent("s", match->id, cb); }).data;
    ASSERT_TRUE(aborted);
    EXPECT_EQ(aborted->status, MatchStatusEnum::ABORTED_FORFEIT);
    const auto late = Answer<TournamentResult>([&](auto cb) { api.EndTournamentEvent("s", match->id, 5, 0, cb); }).data;
    ASSERT_TRUE(late);
    // The late END is not an error: it is answered with the match as it stands, and its score of 5
    // to 0 is ignored. Callers have to read the status to learn that the match did not count.
    EXPECT_EQ(late->status, MatchStatusEnum::ABORTED_FORFEIT) << "an aborted match cannot be won afterwards";
    // Absent and not zero, so an aborted match can be told from one that paid nothing.
    EXPECT_FALSE(late->resultCoins.has_value());
    const auto history = Answer<MatchHistoryResult>([&](auto cb) { api.GetGlobalMatchHistory(cb); }).data;
    ASSERT_TRUE(history);
    EXPECT_TRUE(history->history.empty());
}

}  // namespace

namespace {

// The game sends whole careers (each match merged into the list it read):
// the second match's list replaces the first, and a VurAvur not sent keeps
// its record.
TEST_F(TARNGameAPIDummyTest, CareerStatisticsSentWholeAreNotCountedTwice) {
    // Builds one character's record with just the fields this test compares.
    auto career = [](const std::string& id, float goals, std::int32_t wins) {
        auto record = std::make_shared<IndividualStatistic>();
        record->playerId = id;
        record->goals = goals;
        record->gamesWin = wins;
        return record;
    };
    Answer<TournamentResult>([&](auto cb) { api.SaveCharactersStats({career("a", 2, 1), career("b", 1, 1)}, cb); });
    // The second list is the total after two matches, not the increase. Adding it to the stored
    // record would give "a" 2 + 3 = 5 goals and 1 + 2 = 3 wins instead of the 3 and 2 expected
    // below.
    Answer<TournamentResult>([&](auto cb) { api.SaveCharactersStats({career("a", 3, 2)}, cb); });
    const auto stored = Answer<IndividualStatisticsResult>([&](auto cb) { api.GetCharactersStats(cb); }).data;
    ASSERT_TRUE(stored && stored->individualStatistics);
    // Fatal, since both entries are indexed next. The checks also fix the order: updating "a"
    // leaves it in first place, and "b", missing from the second list, stays behind it with its
    // single goal.
    ASSERT_EQ(stored->individualStatistics->size(), 2u);
    EXPECT_EQ((*stored->individualStatistics)[0]->goals, 3.0f);
    EXPECT_EQ((*stored->individualStatistics)[0]->gamesWin, 2);
    EXPECT_EQ((*stored->individualStatistics)[1]->goals, 1.0f);
}

}  // namespace
