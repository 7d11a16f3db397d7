#pragma once
// Three small popups around the account and the store rating:
// - Popup_GuestSignUp invites a guest to turn the guest account into a full
//   one: its button marks the upgrade, leaves the current screen and goes
//   back to the auth scene, where the sign-in flow opens the upgrade page.
//   Shown to a player who is no guest, it closes at once.
//   Popup_GuestSignUpTutorial is the same popup at the end of the tutorial.
// - Popup_RateGame asks for a store rating; rating starts the review.
// - Popup_DeleteAccount says how to have the account deleted and copies the
//   operator's support address (a designer-set setting) to the clipboard.
#include <any>
#include <cstdint>
#include <string>

#include "app/popups/PopupBase.h"
#include "engine/base/Object.h"
#include "engine/ui/interaction/Button.h"

namespace TARN::Popups {

class Popup_GuestSignUp : public UI::PopupBase {
public:
    void SignUp();
    void Start() override;

    static void DescribeFields(auto& t) {
        UI::PopupBase::DescribeFields(t);
        t.Field("signUpBtn", &Popup_GuestSignUp::signUpBtn);
    }

    Engine::Ref<Engine::UI::Button> signUpBtn;  // designer-set

protected:
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;

private:
    std::uint64_t _signUpClick = 0;
    bool _closeAtOnce = false;
};

class Popup_GuestSignUpTutorial final : public Popup_GuestSignUp {};

class Popup_RateGame final : public UI::PopupBase {
public:
    void Rate();
    void Reject();

    static void DescribeFields(auto& t) {
        UI::PopupBase::DescribeFields(t);
        t.Field("_rateGameButton", &Popup_RateGame::_rateGameButton)
            .Field("_rejectButton", &Popup_RateGame::_rejectButton);
    }

    Engine::Ref<Engine::UI::Button> _rateGameButton, _rejectButton;  // designer-set

protected:
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;

private:
    std::uint64_t _rateClick = 0, _rejectClick = 0;
};

class Popup_DeleteAccount final : public UI::PopupBase {
public:
    // Puts the support address on the system clipboard; false when there is
    // none to put (no address set, or no video subsystem for a clipboard).
    bool CopyEmail();
    // Closes every popup of the stack, not only this one.
    void OnCloseButtonClicked();
    void CopyEmailClicked() { CopyEmail(); }

    static void DescribeFields(auto& t) {
        UI::PopupBase::DescribeFields(t);
        t.Field("supportEmail", &Popup_DeleteAccount::supportEmail)
            .Field("_copyButton", &Popup_DeleteAccount::_copyButton)
            .Field("_closeButton", &Popup_DeleteAccount::_closeButton);
    }

    std::string supportEmail;  // the operator's support address (setting)
    Engine::Ref<Engine::UI::Button> _copyButton, _closeButton;  // designer-set

protected:
    void BeforeShow(const std::any& payload) override;
    void AfterHide() override;

private:
    std::uint64_t _copyClick = 0, _closeClick = 0;
};

}  // namespace TARN::Popups
