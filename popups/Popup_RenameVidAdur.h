#pragma once
// The VurAvur rename popup, as far as the name button needs it today: it
// takes the VurAvur and the button's callback, and Confirm hands the chosen
// name back and closes. The choice lists and the paid rename come with the
// VurAvur popups.
#include <any>
#include <string>

#include "app/popups/PopupBase.h"
#include "ui/teamselect/EditCharacterNameButton.h"

namespace TARN::Popups {

class Popup_RenameVidAdur final : public UI::PopupBase {
public:
    const UI::RenameVidAdurRequest& Request() const { return _request; }
    void Confirm(const std::string& prefix, const std::string& suffix, int number);

protected:
    void BeforeShow(const std::any& payload) override;

private:
    UI::RenameVidAdurRequest _request;
};

}  // namespace TARN::Popups
