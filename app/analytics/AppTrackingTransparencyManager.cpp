/*
 * Settles the shared tracking status from the stored answer or from a prompt's reply, which it
 * also stores so that later runs read it back.
 */
#include "app/analytics/AppTrackingTransparencyManager.h"

#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"

namespace TARN::Analytics {

void AppTrackingTransparencyManager::QueryTrackingStatus() {
    const int stored = Engine::PreferenceStore::Default().GetInt(STATUS_PREFERENCE_KEY, 0);
    // Only a stored 2 gives DECLINED; a missing key reads as 0 and gives APPROVED, so
    // NOT_DETERMINED never survives this call.
    Status = stored == static_cast<int>(TrackingStatus::DECLINED) ? TrackingStatus::DECLINED
                                                                  : TrackingStatus::APPROVED;
}

void AppTrackingTransparencyManager::RequestPermissionCallback(bool isAuthorized) {
    Engine::Log::Info(std::string("ATT Permission set ") + (isAuthorized ? "True" : "False"));
    Status = isAuthorized ? TrackingStatus::APPROVED : TrackingStatus::DECLINED;
    Engine::PreferenceStore& prefs = Engine::PreferenceStore::Default();
    prefs.SetInt(STATUS_PREFERENCE_KEY, static_cast<int>(Status));
    prefs.Save();
}

}  // namespace TARN::Analytics
