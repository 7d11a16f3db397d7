/*
 * Stores the rename request on showing; Confirm passes the chosen name to its callback, if one is
 * set, before hiding the popup.
 */
#include "popups/Popup_RenameVidAdur.h"

namespace TARN::Popups {

void Popup_RenameVidAdur::BeforeShow(const std::any& payload) {
    if (const auto* request = std::any_cast<UI::RenameVidAdurRequest>(&payload)) _request = *request;
}

void Popup_RenameVidAdur::Confirm(const std::string& prefix, const std::string& suffix, int number) {
    if (_request.onRenamed) _request.onRenamed(prefix, suffix, number);
    Hide(true);
}

}  // namespace TARN::Popups
