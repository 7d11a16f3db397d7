#pragma once
// Where the desktop's review flow sends the user: the game's page in the
// store, opened in the browser. Read once from the packaged
// "Settings/StoreReview.json" ({"storePageUrl": "..."}); a missing or
// broken file leaves it empty, which the review flow reports as an invalid
// request.
#include <string>

namespace TARN::Review {

struct StoreReviewSettings {
    static constexpr const char* FILE_PATH = "Settings/StoreReview.json";

    std::string storePageUrl;  // http or https; "" = no review page

    // The settings of this process, read on first use.
    static StoreReviewSettings& Current();
};

}  // namespace TARN::Review
