/*
 * Runs the review as a routine in two steps, request and then launch, where the launch needs the
 * result of the request. The "HasReviewed" preference is kept apart from the routine, which
 * neither reads nor writes it.
 */
#include "app/review/InAppReviewManager.h"

#include <memory>
#include <string>

#include "app/review/StoreReviewClient.h"
#include "core/singletons/CoroutinesRunner.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/Routine.h"

namespace TARN::Review {

namespace {

// The routine holds a reference to the client while it is suspended, so the client must outlive
// the call that started it; later requests reuse it.
std::unique_ptr<StoreReviewClient> g_reviewClient;  // made on first use

Engine::Routine ReviewRoutine(StoreReviewClient& client) {
    const auto request = client.RequestReviewFlow();
    co_await request;
    // Without a successful request there is no result to launch with, so the routine ends here.
    if (request->Error != ReviewErrorCode::NoError) {
        Engine::Log::Warning(std::string("Error while requesting review. Reason: ") +
                             ReviewErrorName(request->Error));
        co_return;
    }
    Engine::Log::Info("Review Request Completed. Launching Review.");
    const auto launch = client.LaunchReviewFlow(request->Result);
    co_await launch;
    if (launch->Error != ReviewErrorCode::NoError) {
        Engine::Log::Warning(std::string("Error while launching review. Reason: ") +
                             ReviewErrorName(launch->Error));
        co_yield nullptr;
    }
}

}  // namespace

bool InAppReviewManager::HasReviewed() {
    // A key that was never stored reads as 0, which means not yet asked.
    return Engine::PreferenceStore::Default().GetInt(_HAS_REVIEWED_KEY, 0) == 1;
}

void InAppReviewManager::SetHasReviewed(bool reviewed) {
    Engine::PreferenceStore& prefs = Engine::PreferenceStore::Default();
    prefs.SetInt(_HAS_REVIEWED_KEY, reviewed ? 1 : 0);
    // Saved at once, so the flag does not depend on a later save.
    prefs.Save();
}

void InAppReviewManager::RequestReview() {
    Engine::Log::Info("Requested Review.");
    if (!g_reviewClient) g_reviewClient = std::make_unique<StoreReviewClient>();
    Scripts::Misc::CoroutinesRunner::RunCoroutine(ReviewRoutine(*g_reviewClient));
    // Does not wait for the routine, so a request or launch that fails later leaves the flag set.
    SetHasReviewed(true);
}

void InAppReviewManager::ResetReviewState() {
    SetHasReviewed(false);
}

}  // namespace TARN::Review
