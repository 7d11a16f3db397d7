/*
 * Keeps a PurchasePopUpData payload and shows its key and arguments; a payload of another type
 * leaves the stored data in use.
 */
#include "popups/Popup_PurchaseResult.h"

namespace TARN::Popups {

void Popup_PurchaseResult::BeforeShow(const std::any& payload) {
    if (const auto* data = std::any_cast<PurchasePopUpData>(&payload)) _data = *data;
    if (auto* text = resultText.Get()) {
        text->SetLocaleItemKey(_data.textKey);
        if (!_data.formatData.empty()) text->SetParameters(_data.formatData);
    }
}

}  // namespace TARN::Popups
