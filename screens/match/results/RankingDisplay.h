#pragma once
// One ranking value on the results pages: a title, the value (an ordinal
// place or a plain number), an arrow for its change and, where the page has
// one, the badge of the rating and rank.
#include "engine/kernel/Behaviour.h"
#include "engine/ui/Image.h"
#include "localization/TARNLocalizationKeySelector.h"
#include "localization/components/TARNDynamicText.h"
#include "ui/data/SpriteField.h"
#include "ui/widgets/BadgeSelector.h"

namespace TARN::Screens {

class RankingDisplay : public Engine::Behaviour {
public:
    enum class RankingChange { EQUAL = 0, INCREASED = 1, DECREASED = 2 };
    static constexpr const char* NO_PLACE = "-";  // shown for a place of 0 or less

    // The arrow shows INCREASED or DECREASED and is hidden for EQUAL.
    void Setup(int rating, int ranking, RankingChange rankingChange, bool usePositionSuffix);

    void Start() override;

    static void DescribeFields(auto& t) {
        t.Field("rankingIncreasedSprite", &RankingDisplay::rankingIncreasedSprite)
            .Field("rankingDecreasedSprite", &RankingDisplay::rankingDecreasedSprite)
            .Field("rankingChangeImage", &RankingDisplay::rankingChangeImage)
            .Field("titleLocaKey", &RankingDisplay::titleLocaKey)
            .Field("titleText", &RankingDisplay::titleText)
            .Field("rankingValueText", &RankingDisplay::rankingValueText)
            .Field("badgeSelector", &RankingDisplay::badgeSelector);
    }

    // Designer-set.
    std::shared_ptr<Engine::UI::Sprite> rankingIncreasedSprite, rankingDecreasedSprite;
    Engine::Ref<Engine::UI::Image> rankingChangeImage;
    Localization::TARNLocalizationKeySelector titleLocaKey{Localization::TARNLocalizationKeySelector::KeyType::LABEL};
    Engine::Ref<UI::Components::TARNDynamicText> titleText, rankingValueText;
    Engine::Ref<UI::BadgeSelector> badgeSelector;  // optional
};

}  // namespace TARN::Screens
