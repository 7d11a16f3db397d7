#pragma once
// The result of a purchase, as far as the arena unlock needs it today: a
// success or failure line from a content key with its format data, and a
// close button. The store's own results come with the store.
#include <any>
#include <string>
#include <vector>

#include "app/popups/PopupBase.h"
#include "engine/kernel/GameObject.h"
#include "localization/components/TARNText.h"

namespace TARN::Popups {

enum class PurchaseResult { Success = 0, Failure = 1 };

struct PurchasePopUpData {
    PurchaseResult result = PurchaseResult::Success;
    std::string textKey;                  // content table
    std::vector<std::string> formatData;  // arguments of the text
};

class Popup_PurchaseResult final : public UI::PopupBase {
public:
    const PurchasePopUpData& Data() const { return _data; }

    static void DescribeFields(auto& t) {
        UI::PopupBase::DescribeFields(t);
        t.Field("resultText", &Popup_PurchaseResult::resultText);
    }

    Engine::Ref<UI::Components::TARNText> resultText;

protected:
    void BeforeShow(const std::any& payload) override;

private:
    PurchasePopUpData _data;
};

}  // namespace TARN::Popups
