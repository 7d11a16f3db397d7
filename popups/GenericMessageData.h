#pragma once
// What a Popup_GenericMessage shows: text keys, the confirm action and which
// buttons appear.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TARN::Popups {

struct GenericMessageData {
    std::string titleTextKey;
    std::string bodyTextKey;                                 // empty hides the body
    std::optional<std::vector<std::string>> bodyTextParams;  // format arguments of the body
    std::string confirmButtonTextKey;                        // empty keeps the template's caption
    std::function<void()> onConfirmButtonClicked;            // empty: the confirm button closes the popup
    bool showCloseButton = false;
    bool showConfirmButton = true;
    bool preventClosing = false;  // only the popup's own buttons close it
};

}  // namespace TARN::Popups
