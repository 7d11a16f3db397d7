#pragma once
// Asks the user to rate the game: on the desktop the store's page opens in
// the browser. Remembers under "HasReviewed" that it asked, whatever the
// outcome, so the rate prompt is not offered again. Main thread only.
namespace TARN::Review {

class InAppReviewManager {
public:
    static constexpr const char* _HAS_REVIEWED_KEY = "HasReviewed";

    static bool HasReviewed();
    static void SetHasReviewed(bool reviewed);

    // Logs "Requested Review.", runs the review routine on the persistent
    // routine host and sets HasReviewed at once.
    static void RequestReview();
    // Developer action: "HasReviewed" back to 0.
    static void ResetReviewState();
};

}  // namespace TARN::Review
