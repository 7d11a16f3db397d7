/*
 * Fills one ranking display: Start sets the title, while Setup writes the value, arrow and badge
 * and can be called again with new ones.
 */
#include "screens/match/results/RankingDisplay.h"

#include "core/util/Culture.h"
#include "ui/common/NumberText.h"

namespace TARN::Screens {

// A title whose key is empty keeps the text it already has.
void RankingDisplay::Start() {
    if (UI::Components::TARNDynamicText* title = titleText.Get())
        if (!titleLocaKey.Key().empty()) title->SetDynamicText(titleLocaKey.GetLocalizedText());
}

void RankingDisplay::Setup(int rating, int ranking, RankingChange rankingChange, bool usePositionSuffix) {
    // With the suffix flag, 3 goes through ToPositionString and 0 becomes NO_PLACE; without it the
    // number is formatted as it is, zero and negatives included.
    if (UI::Components::TARNDynamicText* value = rankingValueText.Get())
        // No place yet (no friends, or no rank from the backend) is no "0th".
        value->SetDynamicText(usePositionSuffix ? (ranking > 0 ? UI::ToPositionString(ranking) : NO_PLACE)
                                                : QEL::Core::Util::Culture::FormatWhole(ranking));
    if (Engine::UI::Image* arrow = rankingChangeImage.Get()) {
        // EQUAL falls to the decreased sprite here, so the next line has to hide the arrow.
        arrow->SetSprite(rankingChange == RankingChange::INCREASED ? rankingIncreasedSprite : rankingDecreasedSprite);
        arrow->GetGameObject()->SetActive(rankingChange != RankingChange::EQUAL);
    }
    if (UI::BadgeSelector* badge = badgeSelector.Get()) badge->SetBadge(rating, ranking);
}

}  // namespace TARN::Screens
