#pragma once
// The desktop's store review service: the request step finds the game's
// store page (StoreReviewSettings), the launch step opens it in the browser.
// Both answer at once; the review routine still waits on each, as it would
// on a store that answers later.
#include <memory>
#include <string>

namespace TARN::Review {

enum class ReviewErrorCode {
    NoError,
    InvalidRequest,     // no store page set, or not an http/https address
    ErrorOpeningStore,  // the browser could not be started
};
const char* ReviewErrorName(ReviewErrorCode code);

struct ReviewInfo {
    std::string storePageUrl;
};

// One step of the flow.
template <typename T>
struct ReviewOperation {
    bool IsDone() const { return true; }
    ReviewErrorCode Error = ReviewErrorCode::NoError;
    T Result{};
};

class StoreReviewClient {
public:
    std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow();
    std::shared_ptr<ReviewOperation<bool>> LaunchReviewFlow(const ReviewInfo& info);
};

}  // namespace TARN::Review
