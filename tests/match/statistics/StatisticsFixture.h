#pragma once
// A player's match made from its template with the statistics plugged in,
// on bare pawns (no actions, brains or perception), so only the test moves
// the ball: it hands the ball to pawns, kicks it through the real ball and
// scores through the match controller, as the pawns, the ball sensor and
// the goal triggers do in play.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/SourceTree.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "data/backend/api/models/Statistics.h"
#include "match/ball/Ball.h"
#include "match/players/PlayerBlackboard.h"
#include "match/players/PlayerForm.h"
#include "match/players/formactions/FormAction.h"
#include "match/statistics/MatchStatistics.h"
#include "match/statistics/StatisticsInstall.h"
#include "match/statistics/StatisticsRecord.h"
#include "match/teams/TeamController.h"
#include "tests/match/support/MatchFixture.h"

class StatisticsFixture : public MatchFixture {
protected:
    using PlayerForm = TARN::Player::PlayerForm;
    using TeamID = QEL::AI::Teams::TeamID;

    void SetUp() override {
        MatchFixture::SetUp();
        _savedPawnSeams = PlayerForm::seams;
        PlayerForm::seams = {};
        _savedRegisterTackle = TARN::Player::Actions::FormAction::seams.registerTackle;
        TARN::Scripts::Statistics::InstallMatchSeams();
        // Skills that show in the record's blending strategies.
        for (auto* team :
             {&TARN::GlobalData::LocalUserProfile->team, &TARN::GlobalData::CurrentOpponentProfile->team})
            for (const auto& record : *team) {
                record->skills->blend = 0.75f;
                record->skills->skill1 = std::make_shared<TARN::DudAzezIkill>();
                record->skills->skill1->id = "skill-" + record->id + "-1";
                record->skills->skill1->level = 2;
                record->skills->skill2 = std::make_shared<TARN::DudAzezIkill>();
                record->skills->skill2->id = "skill-" + record->id + "-2";
                record->skills->skill2->level = 3;
            }
    }

    void TearDown() override {
        PlayerForm::seams = _savedPawnSeams;
        TARN::Player::Actions::FormAction::seams.registerTackle = _savedRegisterTackle;
        MatchFixture::TearDown();
    }

    // A player's match with its first point kicked off and running.
    TARNGame* StartMatch(GameMode mode = GameMode::Gameplay) {
        game = MakeMatch(mode, 60);
        if (!game) return nullptr;
        game->StartGame();
        game->OnKickOffShot();
        return game;
    }
    // After a goal: the next point set up and kicked off, as the HUD and the
    // kick-off action do.
    void NextPoint() {
        game->StartAPoint();
        game->OnKickOffShot();
    }

    PlayerForm* A(int i) const { return game->teamA()->activeDudAzezi[i]; }
    PlayerForm* B(int i) const { return game->teamB()->activeDudAzezi[i]; }
    TARN::BallLogic::Ball& ball() const { return *game->ball(); }

    // `form` takes the ball, as the ball sensor makes it.
    void Gain(PlayerForm* form) {
        ASSERT_TRUE(ball().AttachToPlayer(form));
        form->OnBallPossessed();
    }
    void PassTo(PlayerForm* passer, PlayerForm* receiver) {
        const glm::vec3 to = receiver->GetTransform()->GetPosition() - passer->GetTransform()->GetPosition();
        passer->blackboard->passDirection = glm::normalize(glm::vec3(to.x, 0.0f, to.z));
        ball().Pass(*passer, 10.0f);
    }

    // The whistle; the record left in the tournament record.
    std::shared_ptr<TARN::TARNStatisticsResult> Finish() {
        game->FinishMatch();
        return TARN::GlobalData::CurrentTournamentData()->statistics;
    }

    // The record against golden/<name>.json; TARN_UPDATE_GOLDEN=1 rewrites the file.
    static void ExpectGolden(const TARN::TARNStatisticsResult& record, const std::string& name) {
        // Beside this file in the source tree.
        const std::filesystem::path file =
            TestSupport::SourceTree() / "tests/match/statistics/golden" / (name + ".json");
        const std::string actual = TARN::Scripts::Statistics::StatisticsRecordJson(record, 2);
        if (std::getenv("TARN_UPDATE_GOLDEN")) {
            std::ofstream(file) << actual << "\n";
            return;
        }
        std::ifstream in(file);
        ASSERT_TRUE(in) << "no golden record " << file;
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(actual, nlohmann::ordered_json::parse(text.str()).dump(2)) << "record " << name;
    }

    TARNGame* game = nullptr;

private:
    TARN::Player::PlayerFormSeams _savedPawnSeams;
    decltype(TARN::Player::Actions::FormActionSeams::registerTackle) _savedRegisterTackle;
};
