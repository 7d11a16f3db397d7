#pragma once
// Global-rank badges by rating: the leader's badge and one entry per rank
// with its rating cut-off and pictures in several sizes.
#include <memory>
#include <vector>

#include "engine/kernel/DataAsset.h"
#include "ui/data/DataEnums.h"
#include "ui/data/SpriteField.h"

namespace TARN::UI {

struct RankImage {
    ResolutionSizes size = ResolutionSizes::Small;
    std::shared_ptr<Engine::UI::Sprite> sprite;

    static void DescribeFields(auto& t) {
        t.Field("size", &RankImage::size).Field("sprite", &RankImage::sprite);
    }
};

struct RankData {
    UI::Rank Rank = UI::Rank::Rookie;
    std::vector<RankImage> Images;
    int Cutoff = 0;  // highest rating of this rank

    // The first image of that size; null without one.
    std::shared_ptr<Engine::UI::Sprite> GetSprite(ResolutionSizes size) const;

    static void DescribeFields(auto& t) {
        t.Field("Rank", &RankData::Rank)
            .Field("Images", &RankData::Images)
            .Field("Cutoff", &RankData::Cutoff);
    }
};

class RankingImages : public Engine::DataAsset {
public:
    RankData firstPlace;
    std::vector<RankData> ranks;

    // Rank 1 shows the leader's badge; otherwise the rank whose cut-off is
    // the smallest one at or above the rating (Rookie when none is).
    Rank RankForRating(int rating) const;
    std::shared_ptr<Engine::UI::Sprite> GetSprite(int rating, int rank, ResolutionSizes size) const;

    static void DescribeFields(auto& t) {
        t.Field("firstPlace", &RankingImages::firstPlace).Field("ranks", &RankingImages::ranks);
    }
};

}  // namespace TARN::UI
