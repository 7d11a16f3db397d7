// The offline backend's database on a real file: values and matches come
// back after the file is opened again, the history pages through finished
// matches newest first, and a file that cannot be used leaves a store that
// works in memory.
#include <gtest/gtest.h>

#include <fstream>

#include "data/backend/api/dummy/OfflineLeague.h"
#include "data/backend/api/dummy/OfflineStore.h"
#include "tests/support/TempFolder.h"

namespace {

using TARN::API::OfflineLeague;
using TARN::API::OfflineStore;

TEST(OfflineStore, KeepsValuesAndMatchesAcrossOpenings) {
    TestSupport::TempFolder folder;
    const auto file = folder / OfflineStore::FILE_NAME;
    {
        OfflineStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        store.Put("k", "it's \"quoted\"; DROP TABLE entries;");
        store.Put("k2", "two");
        store.PutMatch({"m1", "s1", 10, "{}"});
        store.PutMatch({"m2", "s2", 30, "{}"});
        store.PutMatch({"m1", "s1", 20, "{\"v\":2}"});  // replaced, not added
    }
    OfflineStore store(file);
    EXPECT_EQ(store.Get("k"), "it's \"quoted\"; DROP TABLE entries;");
    EXPECT_EQ(store.Get("k2"), "two");
    EXPECT_EQ(store.Get("missing"), std::nullopt);
    const auto all = store.Matches();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, "m2");
    EXPECT_EQ(all[1].json, "{\"v\":2}");
    ASSERT_EQ(store.Matches("s1").size(), 1u);
    EXPECT_EQ(store.FindMatch("m2")->seasonId, "s2");
}

TEST(OfflineStore, AFileThatIsNoDatabaseLeavesAStoreInMemory) {
    TestSupport::TempFolder folder;
    const auto file = folder / OfflineStore::FILE_NAME;
    std::ofstream(file) << "this is not a database, and it is not overwritten";
    OfflineStore store(file);
    EXPECT_FALSE(store.IsPersistent());
    store.Put("k", "v");
    EXPECT_EQ(store.Get("k"), "v");
}

TEST(OfflineLeague, HistoryPagesThroughFinishedMatchesNewestFirst) {
    TestSupport::TempFolder folder;
    OfflineStore store(folder / OfflineStore::FILE_NAME);
    OfflineLeague league(store);
    std::vector<std::string> ids;
    for (int i = 0; i < 13; ++i) {
        auto match = league.RequestMatch(i % 2 ? "odd" : "even", 1000 + i);
        ASSERT_TRUE(match);
        league.StartMatch(match->id, {}, 2000 + i);
        league.EndMatch(match->id, i, 0, nullptr, 3000 + i);
        ids.push_back(match->id);
    }
    league.RequestMatch("even", 9000);  // pending: not in the history

    const auto first = league.History({}, nullptr);
    ASSERT_EQ(first.history.size(), OfflineLeague::HISTORY_PAGE_SIZE);
    EXPECT_EQ(first.history[0]->score, 12);
    ASSERT_TRUE(first.lastEvaluatedKey);
    const auto second = league.History({}, first.lastEvaluatedKey.get());
    ASSERT_EQ(second.history.size(), 3u);
    EXPECT_EQ(second.history.back()->score, 0);
    EXPECT_FALSE(second.lastEvaluatedKey);

    EXPECT_EQ(league.History("odd", nullptr).history.size(), 6u);
    // A loss takes the rating down, never below zero.
    auto profile = league.Profile();
    profile->rating = 5;
    league.SaveProfile(*profile);
    auto lost = league.RequestMatch("even", 10000);
    const auto ended = league.EndMatch(lost->id, 0, 4, nullptr, 10001);
    EXPECT_EQ(ended->resultRatingChange, -5);
    EXPECT_EQ(league.Profile()->rating, 0);
}

}  // namespace
