// Equipment batching against a real HTTP server on 127.0.0.1: what is
// recorded, what a batch sends and when, changes recorded during a send, and
// answers that arrive out of order or fail.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/equipment/VidAdurInventoryUpdater.h"
#include "data/backend/api/APIManager.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "tests/core/SceneFixture.h"
#include "tests/data/FrameDriver.h"
#include "tests/support/LoopbackServer.h"

namespace {

using TARN::CharacterItemSlotEnum;
using TARN::DudAzezi::VidAdurInventoryUpdater;
using TestSupport::RecordedRequest;
using TestSupport::ScriptedResponse;
using json = nlohmann::json;

constexpr const char* kPath = "/characters/inventory";

// Sets up a local server, a profile with two characters and an updater for each test. The counters
// record the two visible outcomes of a request: updates counts inventory events, popups counts
// errors shown.
class InventoryUpdaterTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Profile, hooks and API manager are global, so leftovers are cleared before the test
        // installs its own, and again in TearDown.
        TARN::GlobalData::ResetClassState();
        TARN::GlobalDataHooks::Clear();
        // The hook refers to this fixture, so it has to be cleared before the fixture goes away.
        TARN::GlobalDataHooks::Get().showWebError = [this](const auto&, auto, auto) { ++popups; };
        TARN::API::APIManager::DestroyInstance();
        TARN::API::APIManager::CreateOnline(server.BaseUrl());
        // c1 wears "worn-top"; c2 wears nothing.
        auto profile = std::make_shared<TARN::UserProfileResult>();
        for (const char* id : {"c1", "c2"})
            profile->characters.push_back(TARN::CharacterData::CreateDefault(id));
        auto worn = std::make_shared<TARN::CharacterItem>();
        worn->id = "worn-top";
        worn->slot = CharacterItemSlotEnum::TOP;
        profile->characters[0]->inventory.push_back(worn);
        TARN::GlobalData::LocalUserProfile = profile;
        // By default the server puts the item on and answers at once.
        server.On("PUT", kPath, [this](const RecordedRequest& r) { return Answer(r); });
        updater.AddOnInventoryUpdated([this] { ++updates; });
    }
    void TearDown() override {
        // The API manager goes first, while the hooks and profile that answers make use of are
        // still in place.
        TARN::API::APIManager::DestroyInstance();
        TARN::GlobalDataHooks::Clear();
        TARN::GlobalData::ResetClassState();
        SceneFixture::TearDown();
    }

    // The backend's answer: the character wearing the item, the free list
    // naming the item last equipped.
    static ScriptedResponse Answer(const RecordedRequest& r, std::chrono::milliseconds delay = {}) {
        // Whatever was worn before is not in the answer: a request for "t1" returns a character
        // wearing only "t1" and a free list holding only "free-after-t1".
        const json body = json::parse(r.body);
        const std::string character = body["characterId"], item = body["inventoryId"];
        json answer = {{"inventory", json::array({{{"id", "free-after-" + item}}})},
                       {"character", {{"id", character}, {"inventory", json::array({{{"id", item}}})}}}};
        auto response = ScriptedResponse::Ok(answer.dump());
        return delay.count() ? ScriptedResponse::Delayed(delay, response) : response;
    }
    // Character and item of each request, in the order the server lists them.
    std::vector<std::pair<std::string, std::string>> Sent() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& r : server.RequestsTo(kPath)) {
            const json body = json::parse(r.body);
            out.emplace_back(body["characterId"], body["inventoryId"]);
        }
        return out;
    }
    // The limit is real time rather than a number of frames, because answers come over a real
    // connection however fast the frames run.
    bool NetFramesUntil(auto done) { return DataTests::FramesUntil(*app, done, std::chrono::seconds(10)); }
    // Gives the first item only, and an empty string for an unknown character or one wearing
    // nothing.
    std::string Wearing(const std::string& id) const {
        auto c = TARN::GlobalData::LocalUserProfile->FindCharacter(id);
        return c && !c->inventory.empty() ? c->inventory[0]->id : "";
    }

    TestSupport::LoopbackServer server;
    VidAdurInventoryUpdater updater;
    int popups = 0;
    int updates = 0;
};

TEST_F(InventoryUpdaterTest, RecordingKeepsOneChangePerSlotAndDropsReEquips) {
    // Both changes are for the same slot, so the second replaces the first and only "B" is left to
    // send.
    updater.AddItemChangeRequest("c2", CharacterItemSlotEnum::TOP, "A");
    updater.AddItemChangeRequest("c2", CharacterItemSlotEnum::TOP, "B");
    ASSERT_EQ(updater.PendingChanges("c2").size(), 1u);
    EXPECT_EQ(updater.PendingChanges("c2")[0].ItemId, "B");

    // A new top, then back to the one already worn: nothing left for c1.
    updater.AddItemChangeRequest("c1", CharacterItemSlotEnum::TOP, "new-top");
    // Going back to the worn item cancels the pending change instead of recording another one.
    updater.AddItemChangeRequest("c1", CharacterItemSlotEnum::TOP, "worn-top");
    EXPECT_TRUE(updater.PendingChanges("c1").empty());
    // Re-equipping what is worn with nothing pending records nothing.
    updater.AddItemChangeRequest("c1", CharacterItemSlotEnum::TOP, "worn-top");
    EXPECT_TRUE(updater.PendingChanges("c1").empty());

    // A second updater starts with nothing pending, so this checks the re-equip rule on its own.
    // It also shows that each updater keeps its own list, as the change for c2 stays with the
    // first.
    VidAdurInventoryUpdater other;
    other.AddItemChangeRequest("c1", CharacterItemSlotEnum::TOP, "worn-top");
    EXPECT_FALSE(other.HasPendingChanges());
    EXPECT_TRUE(updater.HasPendingChanges());  // c2's change
}

TEST_F(InventoryUpdaterTest, BatchSendsInRecordingOrderEachRequestAfterThePreviousAnswer) {
    // A slow backend: every answer takes longer than the interval.
    server.On("PUT", kPath, [](const RecordedRequest& r) { return Answer(r, std::chrono::milliseconds(300)); });
    // c2 is recorded before c1, so an order sorted by character ID or taken from the profile would
    // show up in the comparison below.
    updater.AddItemChangeRequest("c2", CharacterItemSlotEnum::TOP, "t2");
    updater.AddItemChangeRequest("c2", CharacterItemSlotEnum::FOOTWEAR, "f2");
    updater.AddItemChangeRequest("c1", CharacterItemSlotEnum::BOTTOM, "b1");
    updater.AddItemChangeRequest("c1", CharacterItemSlotEnum::TOPPER, "h1");
    updater.SendPendingItemChanges();
    // The batch takes over the changes as soon as it is sent, before the server has answered any
    // of them.
    EXPECT_FALSE(updater.HasPendingChanges());

    // However long the game runs meanwhile, a request goes out only once
    // the one before it has been answered.
    ASSERT_TRUE(NetFramesUntil([&] {
        // Each answer raises one update, so at most one request may be ahead of the answers: after
        // the first answer, for instance, no more than two may have reached the server. The check
        // runs on every pass of the wait, not only at the end.
        EXPECT_LE(server.CountTo(kPath), static_cast<std::size_t>(updates) + 1);
        return updates == 4;
    }));
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, std::string>>{
                          {"c2", "t2"}, {"c2", "f2"}, {"c1", "b1"}, {"c1", "h1"}}));
    // Each answer replaces the character's whole inventory, so c1 ends up with the last item sent
    // for it, and the free list also comes from that answer.
    EXPECT_EQ(Wearing("c1"), "h1");
    EXPECT_EQ(TARN::GlobalData::InventoryData->inventory[0]->id, "free-after-h1");
    EXPECT_EQ(popups, 0);
}

TEST_F(InventoryUpdaterTest, ChangesRecordedDuringASendWaitForTheNextBatch) {
    updater.AddItemChangeRequest("c1", CharacterItemSlotEnum::TOP, "t1");
    updater.AddItemChangeRequest("c2", CharacterItemSlotEnum::TOP, "t2");
    updater.SendPendingItemChanges();
    Frames(2);  // the batch is being walked
    updater.AddItemChangeRequest("c1", CharacterItemSlotEnum::BOTTOM, "late");
    // Same character and slot as a change already in the batch. It must neither replace "t2" on
    // its way out nor get lost, but wait for the next send.
    updater.AddItemChangeRequest("c2", CharacterItemSlotEnum::TOP, "t2-again");
    ASSERT_TRUE(NetFramesUntil([&] { return updates == 2; }));
    // The extra frames give a wrongly sent late change time to reach the server before the
    // requests are counted.
    Frames(20);
    EXPECT_EQ(server.CountTo(kPath), 2u);
    ASSERT_TRUE(updater.HasPendingChanges());
    ASSERT_EQ(updater.PendingChanges("c1").size(), 1u);
    EXPECT_EQ(updater.PendingChanges("c1")[0].ItemId, "late");

    updater.SendPendingItemChanges();
    ASSERT_TRUE(NetFramesUntil([&] { return updates == 4; }));
    Frames(20);
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, std::string>>{
                          {"c1", "t1"}, {"c2", "t2"}, {"c1", "late"}, {"c2", "t2-again"}}));
}

TEST_F(InventoryUpdaterTest, AnOlderAnswerArrivingLastNeverOverwritesTheNewerRecord) {
    // The first request's answer is held back until after the second's.
    server.On("PUT", kPath, [](const RecordedRequest& r) {
        // Requests are told apart by item: "old" is answered after 700 ms, the other one at once.
        const bool first = json::parse(r.body)["inventoryId"] == "old";
        return Answer(r, first ? std::chrono::milliseconds(700) : std::chrono::milliseconds(0));
    });
    updater.AddItemChangeRequest("c2", CharacterItemSlotEnum::TOP, "old");
    updater.SendPendingItemChanges();
    // The first request must have reached the server before the second change is recorded.
    // Otherwise the two could not be relied on to arrive in this order.
    ASSERT_TRUE(NetFramesUntil([&] { return server.CountTo(kPath) == 1; }));
    updater.AddItemChangeRequest("c2", CharacterItemSlotEnum::TOP, "new");
    updater.SendPendingItemChanges();
    // The new item is worn while the old answer is still held back, so the second batch does not
    // wait for the first.
    ASSERT_TRUE(NetFramesUntil([&] { return Wearing("c2") == "new"; }));
    // Waits until no request is active and no routine is running, so that the late answer has been
    // dealt with by the time of the checks. Checking earlier would pass without ever testing it.
    ASSERT_TRUE(NetFramesUntil([&] {
        auto* client = TARN::API::Transport::HttpClientSystem::Client();
        return client && client->ActiveCount() == 0 && Engine::RoutineScheduler::RunningCount() == 0;
    }));
    EXPECT_EQ(server.CountTo(kPath), 2u);
    EXPECT_EQ(Wearing("c2"), "new");
    EXPECT_EQ(TARN::GlobalData::InventoryData->inventory[0]->id, "free-after-new");
    // The outdated answer is dropped entirely: it changes neither the character nor the free list,
    // and raises no update.
    EXPECT_EQ(updates, 1);
}

TEST_F(InventoryUpdaterTest, FailedRequestsShowTheErrorOnceEachAndRaiseNothing) {
    server.On("PUT", kPath, [](const RecordedRequest&) { return ScriptedResponse::Status(500, "down"); });
    updater.AddItemChangeRequest("c1", CharacterItemSlotEnum::TOP, "x");
    updater.AddItemChangeRequest("c2", CharacterItemSlotEnum::TOP, "y");
    updater.SendPendingItemChanges();
    ASSERT_TRUE(NetFramesUntil([&] { return popups == 2; }));
    // More frames after the second error, so that a repeated popup or a late update would still be
    // counted.
    Frames(30);
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(updates, 0);
    // Failed changes are not put back on the list, and the character keeps what it wore before.
    EXPECT_FALSE(updater.HasPendingChanges());
    EXPECT_EQ(Wearing("c1"), "worn-top");
}

TEST_F(InventoryUpdaterTest, AnswerForACharacterNoLongerOwnedIsLoggedAndDropped) {
    // The profile has no character with this ID, but the server answers the request as usual, so
    // the mismatch appears only when the answer is applied.
    updater.AddItemChangeRequest("gone", CharacterItemSlotEnum::TOP, "z");
    updater.SendPendingItemChanges();
    // No update is raised in this case, so the log entry is the sign that the answer has been
    // handled.
    ASSERT_TRUE(NetFramesUntil([&] {
        return CountLog(Engine::LogType::Error,
                        "Couldn't find a matching character data from GlobalData after updating character "
                        "inventory") == 1;
    }));
    EXPECT_EQ(updates, 0);
    // The unknown character from the answer must not be added to the profile.
    EXPECT_EQ(TARN::GlobalData::LocalUserProfile->characters.size(), 2u);
}

}  // namespace
