// TARNButton: the guest lock decided when the button is initialised (the
// tutorial can lift it), and the caption label it finds or makes.
#include <gtest/gtest.h>

#include "app/buttons/TARNButton.h"
#include "core/extensions/EngineExtensions.h"
#include "data/global/GlobalData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/app/services/AppServiceFixture.h"

namespace {

using TARN::GlobalData;
using TARN::UI::TARNButton;

// Makes buttons that are initialised on activation and checks what that step decided: whether the
// guest lock holds, and which object became the label. The decision draws on two global flags and
// two fields of the button, so a test sets the globals before it calls MakeButton. The globals
// outlive a test, which is why TearDown puts them back to false.
class TARNButtonTest : public AppServiceFixture {
protected:
    void TearDown() override {
        GlobalData::UserIsGuest = false;
        GlobalData::SetShouldPlayTutorial(false);
        AppServiceFixture::TearDown();
    }
    TARNButton* MakeButton(bool disableForGuest, bool forceEnableForTutorial) {
        Engine::GameObject* go = Engine::GameObject::Create("Button_Store");
        // The object stays off while the component goes on, so the two fields below have their
        // values before activation initialises the button. On an active object the lock would be
        // decided from the field defaults.
        go->SetActive(false);
        go->AddComponent<Engine::UI::RectTransform>();
        auto* button = go->AddComponent<TARNButton>();
        button->_disableForGuest = disableForGuest;
        button->_forceEnableForTutorial = forceEnableForTutorial;
        go->SetActive(true);  // initialised when enabled
        return button;
    }
};

TEST_F(TARNButtonTest, TheGuestLockHoldsForGuestsUnlessTheTutorialNeedsTheButton) {
    // The last two rows differ in the tutorial flag alone: a locked guest gets the button back
    // when the tutorial is due and the button is forced, while the force field without a tutorial
    // leaves it locked.
    const struct {
        bool guest, disableForGuest, tutorial, forceForTutorial, interactable;
    } cases[] = {
        {false, true, false, false, true},  {true, false, false, false, true}, {true, true, false, false, false},
        {true, true, true, false, false},   {true, true, true, true, true},    {true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "guest " << c.guest << ", lock " << c.disableForGuest << ", tutorial "
                                        << c.tutorial << ", forced " << c.forceForTutorial);
        GlobalData::UserIsGuest = c.guest;
        GlobalData::SetShouldPlayTutorial(c.tutorial);
        TARNButton* button = MakeButton(c.disableForGuest, c.forceForTutorial);
        EXPECT_EQ(button->interactable(), c.interactable);
        // No row turns a button off for another reason, so the lock must be the exact opposite of
        // interactable.
        EXPECT_EQ(button->IsLockedForGuest(), !c.interactable);
    }
}

TEST_F(TARNButtonTest, TheCaptionIsTheButtonsTextOrANewLabel) {
    // This object carries no text at all, so the label found below can only be one the button
    // made.
    TARNButton* bare = MakeButton(false, false);
    Engine::GameObject* label = EngineExtensions::GetChild(bare->GetGameObject(), TARNButton::LABEL_NAME, true);
    ASSERT_NE(label, nullptr) << "a label is made";
    EXPECT_NE(label->GetComponent<Engine::UI::Text>(), nullptr);

    Engine::GameObject* go = Engine::GameObject::Create("Button_Play");
    go->SetActive(false);
    go->AddComponent<Engine::UI::RectTransform>();
    // The caption starts under another name, so the rename checked below proves that the button
    // took this text over.
    Engine::GameObject* caption = Engine::GameObject::Create("Caption", go->GetTransform());
    caption->AddComponent<Engine::UI::Text>();
    go->AddComponent<TARNButton>();
    go->SetActive(true);
    EXPECT_EQ(caption->GetName(), TARNButton::LABEL_NAME) << "the existing text is the label, renamed";
    // One child means that no second label was added beside the caption.
    EXPECT_EQ(go->GetTransform()->GetChildCount(), 1u);
}

}  // namespace
