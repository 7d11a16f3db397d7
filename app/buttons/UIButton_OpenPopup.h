#pragma once
// A one-action button: a click opens the popup named by its template, with
// no payload and no close action.
#include "app/buttons/UIButtonOnClick.h"
#include "app/popups/PopupNameSelector.h"

namespace TARN::UI {

class UIButton_OpenPopup final : public UIButtonOnClick {
public:
    void OnClick() override;

    static void DescribeFields(auto& t) {
        UIButtonOnClick::DescribeFields(t);
        t.Field("popup", &UIButton_OpenPopup::popup);
    }

    PopupNameSelector popup;  // the popup's template name
};

}  // namespace TARN::UI
