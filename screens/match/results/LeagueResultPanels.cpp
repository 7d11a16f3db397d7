/*
 * Fills the labels, sprites and rank displays of the league result pages from values the caller
 * has already worked out. Each Setup writes straight into the referenced components and keeps
 * nothing itself, so a later call replaces what is shown. A reference that resolves to null is
 * skipped, and the rest of the page is still filled.
 */
#include "screens/match/results/LeagueResultPanels.h"

#include "core/util/Culture.h"
#include "screens/match/results/LeagueResultRules.h"

namespace TARN::Screens {

namespace {

using QEL::Core::Util::Culture;

void SetText(const Engine::Ref<UI::Components::TARNDynamicText>& text, const std::string& value) {
    if (UI::Components::TARNDynamicText* t = text.Get()) t->SetDynamicText(value);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void Panel_LeagueFinalScore::Setup(const std::string& playerName, const std::string&, int playerGoals,
                                   const std::string& opponentName, const std::string&, int opponentGoals,
                                   const std::vector<std::shared_ptr<CharacterData>>& team) {
    // One index drives both sprite and caption: 3 to 1 gives 1 and WonLocaKey, 1 to 3 gives 2 and
    // LostLocaKey, 2 to 2 gives 0 and DrawnLocaKey.
    const int sprite = LeagueResultRules::PlayerResultSpriteIndex(playerGoals, opponentGoals);
    if (UI::SpriteSwapper* swapper = playerResultSpriteSwapper.Get()) swapper->SetSpriteIndex(sprite);
    if (UI::SpriteSwapper* swapper = opponentResultSpriteSwapper.Get()) swapper->SetSpriteIndex(0);
    const LocaKey& key = sprite == 1 ? WonLocaKey : sprite == 2 ? LostLocaKey : DrawnLocaKey;
    SetText(textResult, key.GetLocalizedText());
    SetText(textPlayerUsername, playerName);
    SetText(textPlayerScore, std::to_string(playerGoals));
    SetText(textOpponentUsername, opponentName);
    SetText(textOpponentScore, std::to_string(opponentGoals));
    // The loop runs over the labels, not the team, so a label without a starter is blanked instead
    // of keeping an earlier match's id. Team entries beyond the last label are ignored.
    for (std::size_t i = 0; i < teamVidAdurNames.size(); ++i)
        SetText(teamVidAdurNames[i], i < team.size() && team[i] ? "#" + team[i]->id : std::string());
    SetShown(teamDisplay, true);
    SetShown(results, true);
}

void Panel_LeagueFinalScore::Hide() {
    SetShown(teamDisplay, false);
    SetShown(results, false);
}

void Panel_LeagueRewards::Setup(int skillPoints, int coins) {
    SetText(_textSkillPoints, "+" + Culture::FormatWhole(skillPoints));
    SetText(_textCoins, "+" + Culture::FormatWhole(coins));
}

void Panel_LeagueMatchRanking::Setup(int points, int rating, RankingDisplay::RankingChange kind) {
    // Zero gets no plus sign, unlike the amounts on the rewards page.
    SetText(_textPoints, (points > 0 ? "+" : "") + Culture::FormatWhole(points));
    // The rating is passed as the ranking too, because RankingDisplay prints its second argument;
    // false prints it as a plain number.
    if (RankingDisplay* display = ratingRankingDisplay.Get()) display->Setup(rating, rating, kind, false);
}

void Panel_LeagueMatchStatsAndEnd::Setup(int globalRank, RankingDisplay::RankingChange globalKind, int,
                                         RankingDisplay::RankingChange, int friendsRank,
                                         RankingDisplay::RankingChange friendsKind, int rating) {
    // Here the rank is what gets printed, as an ordinal; the rating goes along for the badge.
    if (RankingDisplay* display = globalRankingDisplay.Get()) display->Setup(rating, globalRank, globalKind, true);
    if (RankingDisplay* display = friendsRankingDisplay.Get()) display->Setup(rating, friendsRank, friendsKind, true);
}

}  // namespace TARN::Screens
