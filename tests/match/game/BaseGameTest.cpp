// The base of a simulated game: spawn points per side, the state record a
// template carries, the run configuration per mode and the trainer reseed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/MathUtil.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/World.h"
#include "match/config/ConfigGameServer.h"
#include "match/config/ConfigTraining.h"
#include "match/game/BaseGame.h"
#include "match/game/TARNGameState.h"
#include "tests/match/game/MatchSceneFixture.h"

namespace {

using QEL::AI::Game::BaseGame;
using QEL::AI::Game::GameMode;
using QEL::AI::Teams::TeamID;
using TARN::State::TARNGameState;

// The component's id is what the "#a0" style references in the game template name. Each spawner
// differs in x, so a test can tell them apart by position alone.
Engine::Json Spawner(const std::string& id, float x) {
    return {{"name", id},
            {"transform", {{"position", {{"x", x}, {"y", 0}, {"z", 0}}}}},
            {"components", {{{"type", "QELPlayerSpawner"}, {"id", id}}}}};
}

// Two spawn points a side; with or without a serialised score record.
Engine::Json GameTemplate(bool withState) {
    // Team A's spawners sit at negative x and team B's at positive x. The "$type" entry selects
    // the concrete state record; leaving out the whole field gives a game with no record.
    Engine::Json fields = {{"_teamASpawners", {"#a0", "#a1"}}, {"_teamBSpawners", {"#b0", "#b1"}}};
    if (withState) fields["_gameState"] = {{"$type", "TARNGameState"}, {"scoreTeamA", 0}, {"scoreTeamB", 0}};
    return {{"name", "Match"},
            {"components", {{{"type", "BaseGame"}, {"fields", fields}}}},
            {"children", {Spawner("a0", -1), Spawner("a1", -2), Spawner("b0", 1), Spawner("b1", 2)}}};
}

class BaseGameTest : public MatchSceneFixture {
protected:
    // Returns the component of a live copy, not of the cached template, or null when no copy could
    // be made. Waking the copy is enough to trigger the state check and the trainer reseed, so
    // hooks must be set before this call.
    BaseGame* MakeGame(bool withState = true) {
        // Templates are cached by path, so each kind has its own.
        const std::string path = withState ? "Test/Game" : "Test/GameWithoutState";
        SetResource(path, GameTemplate(withState));
        Engine::GameObject* copy = Engine::Instantiate(Engine::Resources::LoadTemplate(path));
        return copy ? copy->GetComponent<BaseGame>() : nullptr;
    }

    // The trainer hook and the game mode are static, so they would carry over into later tests
    // unless put back here.
    void TearDown() override {
        BaseGame::isTrainerConnected = {};
        QEL::AI::Game::SetCurrentGameMode(GameMode::Gameplay);
        MatchSceneFixture::TearDown();
    }
};

// Keeps the order of the list, so comparing the result checks the order of the spawn points as
// well as their side.
std::vector<float> Xs(const std::vector<Engine::Transform*>& transforms) {
    std::vector<float> xs;
    for (const Engine::Transform* t : transforms) xs.push_back(t->GetPosition().x);
    return xs;
}

TEST_F(BaseGameTest, SpawnPositionsAreTeamAsForTeamAAndTeamBsForAnyOtherSide) {
    BaseGame* game = MakeGame();
    ASSERT_NE(game, nullptr);
    const struct {
        TeamID team;
        std::vector<float> xs;
    } cases[] = {
        {TeamID::TeamA, {-1, -2}},
        {TeamID::TeamB, {1, 2}},
        {TeamID::TeamNone, {1, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Xs(game->GetSpawnPositions(c.team)), c.xs) << static_cast<int>(c.team);

    // A fresh list each call: changing one leaves the next untouched.
    auto first = game->GetSpawnPositions(TeamID::TeamA);
    first.clear();
    EXPECT_EQ(game->GetSpawnPositions(TeamID::TeamA).size(), 2u);
}

TEST_F(BaseGameTest, EachCopyOfTheTemplateKeepsItsOwnScore) {
    BaseGame* first = MakeGame();
    // This copies the live game rather than the template, so a state record shared through its
    // pointer would show up as a score appearing in both.
    BaseGame* second = Engine::Instantiate(first);
    auto firstState = std::dynamic_pointer_cast<TARNGameState>(first->GameState());
    auto secondState = std::dynamic_pointer_cast<TARNGameState>(second->GameState());
    ASSERT_TRUE(firstState && secondState);

    firstState->scoreTeamA = 3;
    EXPECT_EQ(secondState->scoreTeamA, 0);
    // Nor does the stored template change, so the next match starts at 0-0.
    auto stored = Engine::Resources::LoadTemplate("Test/Game")->GetComponent<BaseGame>();
    EXPECT_EQ(std::dynamic_pointer_cast<TARNGameState>(stored->GameState())->scoreTeamA, 0);
}

TEST_F(BaseGameTest, AGameWithoutAStateRecordWarnsThatItNeedsOne) {
    const std::string warning =
        "InitializeGameState needs override to initialize the appropriate BaseGameState";
    // The log accumulates over the whole test, so the game with a record has to come first: its
    // count of 0 could not be checked once the other had warned.
    MakeGame(true);
    EXPECT_EQ(CountLog(Engine::LogType::Warning, warning), 0u);
    MakeGame(false);
    EXPECT_EQ(CountLog(Engine::LogType::Warning, warning), 1u);
}

TEST_F(BaseGameTest, InitializeKeepsOnlyATrainingConfigurationAndSetsTheProcessMode) {
    BaseGame* game = MakeGame();
    auto training = std::make_shared<QEL::AI::Training::Config::ConfigTraining>();
    auto server = std::make_shared<TARN::Config::ConfigGameServer>();

    // A server configuration is accepted outside training but not kept: `runConfig` stays null
    // while the mode still changes.
    game->Initialize(server, GameMode::Evaluation);
    EXPECT_EQ(game->runConfig, nullptr);
    EXPECT_EQ(BaseGame::mode(), GameMode::Evaluation);

    game->Initialize(training, GameMode::Training);
    EXPECT_EQ(game->runConfig, training);
    EXPECT_EQ(BaseGame::mode(), GameMode::Training);

    // Caught by hand so that the message can be compared too. An exception of another type is not
    // caught here and fails the test.
    try {
        game->Initialize(server, GameMode::Training);
        FAIL() << "a training run without a training configuration must not start";
    } catch (const QEL::AI::Game::InvalidEnumArgumentException& e) {
        EXPECT_STREQ(e.what(), "In Training Mode, launch setting should be a ConfigTraining instance");
    }
}

TEST_F(BaseGameTest, AConnectedTrainerReseedsTheSharedRandomSourceWith2023) {
    using QEL::Core::Util::MathUtil;
    // Drawing advances the shared source, so the seed must be set again before each sequence that
    // is to be compared. Eight draws from so wide a range make a chance match negligible.
    auto draws = [] {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(MathUtil::GetRandomNumber(0, 1'000'000));
        return out;
    };
    MathUtil::SetRandomSeed(2023);
    const std::vector<int> seeded = draws();

    // Whatever the source was seeded with before, a game that wakes while a
    // trainer is connected starts it again from 2023.
    MathUtil::SetRandomSeed(7);
    BaseGame::isTrainerConnected = [] { return true; };
    MakeGame();
    EXPECT_EQ(draws(), seeded);

    // Without a trainer the source goes on where it was.
    MathUtil::SetRandomSeed(7);
    const std::vector<int> seven = draws();
    MathUtil::SetRandomSeed(7);
    // The hook is set but answers false, so its answer matters and not just its presence. Matching
    // the full sequence for 7 also shows that making a game uses up no draws.
    BaseGame::isTrainerConnected = [] { return false; };
    MakeGame();
    EXPECT_EQ(draws(), seven);
}

}  // namespace
