#pragma once
// The user's tracking permission, which gates both analytics paths and the
// cookies of the sign-in page. NOT_DETERMINED when the process starts;
// start-up settles it before the sign-in flow begins.
//
// The desktop has no system tracking prompt, so QueryTrackingStatus decides
// alone: APPROVED, unless the user's answer kept in the preferences
// ("TrackingStatus") says DECLINED. RequestPermissionCallback is the answer
// of a prompt where there is one; that answer is kept the same way.
// Main thread only.
namespace TARN::Analytics {

class AppTrackingTransparencyManager {
public:
    enum class TrackingStatus : int { NOT_DETERMINED = 0, APPROVED = 1, DECLINED = 2 };
    static constexpr const char* STATUS_PREFERENCE_KEY = "TrackingStatus";

    static inline TrackingStatus Status = TrackingStatus::NOT_DETERMINED;
    static bool IsStatusApproved() { return Status == TrackingStatus::APPROVED; }

    // Settles the status without asking anyone (see above).
    static void QueryTrackingStatus();
    // A prompt's answer: logs "ATT Permission set True/False", sets APPROVED
    // or DECLINED and keeps the answer.
    static void RequestPermissionCallback(bool isAuthorized);
};

}  // namespace TARN::Analytics
