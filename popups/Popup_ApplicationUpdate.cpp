#include "popups/Popup_ApplicationUpdate.h"

#include "engine/base/Log.h"

namespace TARN::Popups {

void Popup_ApplicationUpdate::OnUpdateButtonClicked() {
    if (OpenURL) OpenURL(storeUrl);
    else Engine::Log::Warning("No way to open the store page " + storeUrl);
}

}  // namespace TARN::Popups
