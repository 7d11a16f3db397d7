/*
 * Declares the four page components that Screen_LeagueResults fills once the refreshed profile has
 * arrived. Each pairs a Setup taking ready values with public component references that
 * DescribeFields lists by name. They store no match data: what is shown lives in the referenced
 * labels, sprites and displays. Panel_LeagueFinalScore can also be hidden, and its Setup makes it
 * visible again.
 */
#pragma once
// The pages of the league results: the final score with the line-up, the
// rewards, the rating change, and the global and friends ranks.
#include <memory>
#include <string>
#include <vector>

#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"
#include "localization/TARNLocalizationKeySelector.h"
#include "localization/components/TARNDynamicText.h"
#include "screens/match/results/RankingDisplay.h"
#include "ui/effects/ButtonEffects.h"

namespace TARN::Screens {

using LocaKey = Localization::TARNLocalizationKeySelector;

// The one page that is also filled after a friend challenge. Its Setup accepts a team that is
// short or has null entries.
class Panel_LeagueFinalScore : public Engine::Behaviour {
public:
    // The countries are not shown. `team` holds the four starters.
    void Setup(const std::string& playerName, const std::string& playerCountry, int playerGoals,
               const std::string& opponentName, const std::string& opponentCountry, int opponentGoals,
               const std::vector<std::shared_ptr<CharacterData>>& team);
    // Hides the line-up and the score until the next Setup; the texts keep their old values
    // meanwhile.
    void Hide();

    // Pairs each member with a text name for the visitor t. The name is a separate string, so
    // renaming a member does not change it, and a new field stays unknown to t until it is added
    // here.
    static void DescribeFields(auto& t) {
        t.Field("WonLocaKey", &Panel_LeagueFinalScore::WonLocaKey)
            .Field("DrawnLocaKey", &Panel_LeagueFinalScore::DrawnLocaKey)
            .Field("LostLocaKey", &Panel_LeagueFinalScore::LostLocaKey)
            .Field("results", &Panel_LeagueFinalScore::results)
            .Field("teamDisplay", &Panel_LeagueFinalScore::teamDisplay)
            .Field("playerResultSpriteSwapper", &Panel_LeagueFinalScore::playerResultSpriteSwapper)
            .Field("opponentResultSpriteSwapper", &Panel_LeagueFinalScore::opponentResultSpriteSwapper)
            .Field("textResult", &Panel_LeagueFinalScore::textResult)
            .Field("textPlayerUsername", &Panel_LeagueFinalScore::textPlayerUsername)
            .Field("textPlayerScore", &Panel_LeagueFinalScore::textPlayerScore)
            .Field("textOpponentUsername", &Panel_LeagueFinalScore::textOpponentUsername)
            .Field("textOpponentScore", &Panel_LeagueFinalScore::textOpponentScore)
            .Field("teamVidAdurNames", &Panel_LeagueFinalScore::teamVidAdurNames);
    }

    // Setup picks one of these by the player's result and resolves it to text at that moment, for
    // textResult.
    LocaKey WonLocaKey{LocaKey::KeyType::LABEL}, DrawnLocaKey{LocaKey::KeyType::LABEL}, LostLocaKey{LocaKey::KeyType::LABEL};
    // Switched on together by Setup and off together by Hide.
    Engine::Ref<Engine::GameObject> results, teamDisplay;
    // The player's swapper follows PlayerResultSpriteIndex; the opponent's is put on index 0
    // whatever the score.
    Engine::Ref<UI::SpriteSwapper> playerResultSpriteSwapper, opponentResultSpriteSwapper;
    Engine::Ref<UI::Components::TARNDynamicText> textResult, textPlayerUsername, textPlayerScore;
    Engine::Ref<UI::Components::TARNDynamicText> textOpponentUsername, textOpponentScore;
    // One label per starter, showing its id until the VurAvur displays come.
    std::vector<Engine::Ref<UI::Components::TARNDynamicText>> teamVidAdurNames;
};

class Panel_LeagueRewards : public Engine::Behaviour {
public:
    // Both amounts get a plus sign in front, zero included.
    void Setup(int skillPoints, int coins);

    static void DescribeFields(auto& t) {
        t.Field("_textSkillPoints", &Panel_LeagueRewards::_textSkillPoints)
            .Field("_textCoins", &Panel_LeagueRewards::_textCoins);
    }
    Engine::Ref<UI::Components::TARNDynamicText> _textSkillPoints, _textCoins;
};

class Panel_LeagueMatchRanking : public Engine::Behaviour {
public:
    // The kind must agree with the sign of points, since nothing here checks it: 15 goes with
    // INCREASED, -15 with DECREASED.
    void Setup(int points, int rating, RankingDisplay::RankingChange kind);

    static void DescribeFields(auto& t) {
        t.Field("_textPoints", &Panel_LeagueMatchRanking::_textPoints)
            .Field("ratingRankingDisplay", &Panel_LeagueMatchRanking::ratingRankingDisplay);
    }
    Engine::Ref<UI::Components::TARNDynamicText> _textPoints;
    // Prints the rating itself, not a place, with the arrow for its change.
    Engine::Ref<RankingDisplay> ratingRankingDisplay;
};

class Panel_LeagueMatchStatsAndEnd : public Engine::Behaviour {
public:
    // The regional pair is not shown.
    void Setup(int globalRank, RankingDisplay::RankingChange globalKind, int regionalRank,
               RankingDisplay::RankingChange regionalKind, int friendsRank, RankingDisplay::RankingChange friendsKind,
               int rating);

    static void DescribeFields(auto& t) {
        t.Field("globalRankingDisplay", &Panel_LeagueMatchStatsAndEnd::globalRankingDisplay)
            .Field("friendsRankingDisplay", &Panel_LeagueMatchStatsAndEnd::friendsRankingDisplay);
    }
    // Both get the same rating for their badges and differ in rank and arrow. A rank of 0 or less
    // is printed as NO_PLACE.
    Engine::Ref<RankingDisplay> globalRankingDisplay, friendsRankingDisplay;
};

}  // namespace TARN::Screens
