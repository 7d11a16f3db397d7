#include "app/auth/screens/Screen_Auth.h"

#include "app/auth/DeviceId.h"
#include "app/auth/SignInBrowser.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"

namespace TARN::Screens {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void Screen_Auth::OpenGuestUpgrade() {
    ++guestUpgradeOpened;
    if (!GlobalData::targetEnvironment) {
        Engine::Log::Error("Cannot open the guest upgrade: no environment was chosen");
        return;
    }
    std::string suffix = UPGRADE_URL_SUFFIX;
    ReplaceAll(suffix, "DEVICEID", Auth::DeviceUniqueIdentifier(GlobalData::Preferences()));
    ReplaceAll(suffix, "USERID", GlobalData::LocalUserProfile ? GlobalData::LocalUserProfile->id : "");
    std::string error;
    if (!Auth::SignInBrowser::Open(GlobalData::targetEnvironment->loginUrl, suffix, error))
        Engine::Log::Error("Cannot open the guest upgrade page: " + error);
}

}  // namespace TARN::Screens
