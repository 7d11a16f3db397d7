/*
 * Turns a rating into a badge picture in two steps: rating to rank, then rank to the entry that
 * holds its images.
 */
#include "ui/data/RankingImages.h"

namespace TARN::UI {

std::shared_ptr<Engine::UI::Sprite> RankData::GetSprite(ResolutionSizes size) const {
    for (const RankImage& image : Images)
        if (image.size == size) return image.sprite;
    return nullptr;
}

Rank RankingImages::RankForRating(int rating) const {
    const RankData* best = nullptr;
    // The entries need no order: with cut-offs 100, 200 and 300 a rating of 150 keeps 200, and a
    // rating of 200 does too.
    for (const RankData& entry : ranks)
        if (entry.Cutoff >= rating && (!best || entry.Cutoff < best->Cutoff)) best = &entry;
    return best ? best->Rank : Rank::Rookie;
}

std::shared_ptr<Engine::UI::Sprite> RankingImages::GetSprite(int rating, int rank,
                                                             ResolutionSizes size) const {
    if (rank == 1) return firstPlace.GetSprite(size);
    const Rank type = RankForRating(rating);
    for (const RankData& entry : ranks)
        if (entry.Rank == type) return entry.GetSprite(size);
    return nullptr;
}

}  // namespace TARN::UI
