// The team-select widgets headless: the ripple of the pop-ins, the blend
// dial's shares and ends, the choice events of slots and skill icons, the
// statistics row's count-up and the rename button's one popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopUpsController.h"
#include "data/global/GlobalData.h"
#include "engine/ui/interaction/PointerEventData.h"
#include "popups/PopupTypes.h"
#include "popups/Popup_RenameVidAdur.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/WidgetTypes.h"
#include "ui/teamselect/BrainSelection.h"
#include "ui/teamselect/CollectionSlots.h"
#include "ui/teamselect/EditCharacterNameButton.h"
#include "ui/teamselect/RowStat.h"
#include "ui/teamselect/UIBrainBlendingSlider.h"

namespace WidgetTests {
namespace {

using namespace TARN::UI;
using TARN::CharacterData;
using TARN::DudAzezIkill;

// Makes a new object on each call, so two skills with the same id are equal in content but not in
// identity; the tests therefore compare ids and levels, not pointers.
std::shared_ptr<DudAzezIkill> Skill(const std::string& id, int level) {
    auto skill = std::make_shared<DudAzezIkill>();
    skill->id = id;
    skill->level = level;
    return skill;
}

class TeamSelectWidgetsTest : public WidgetTest {
protected:
    // The widgets read static game data, so it is reset before a test builds anything, and the
    // widget types are registered before the first widget is made.
    TeamSelectWidgetsTest() {
        TARN::GlobalData::ResetClassState();
        RegisterWidgetTypes();
        canvas = MakeCanvas("Canvas");
    }
    ~TeamSelectWidgetsTest() override {
        // The swap index is static and would outlive the test that sets it to 1, changing which
        // slots the next test finds blocked.
        TeamStrategySelection::s_playerIndexInTeam = 0;
        TARN::GlobalData::ResetClassState();
    }
    // Adds the component while its object is inactive and activates it afterwards. The caller gets
    // a widget that is already active, so fields such as _highlight or _fillBar are filled in only
    // after activation.
    template <typename T>
    T* Make(Engine::Component* parent, const std::string& name) {
        GameObject* go = MakeInactive(parent, name);
        T* component = go->AddComponent<T>();
        go->SetActive(true);
        return component;
    }
    Canvas* canvas = nullptr;
    // One event object serves clicks, presses and drags; only the dial test writes to it, setting
    // delta before each drag.
    PointerEventData pointer;
};

TEST_F(TeamSelectWidgetsTest, EntriesPopInByTheirPlaceAmongTheirSiblings) {
    RectTransform* slots = MakeRect(canvas, "Slots");
    RectTransform* brains = MakeRect(canvas, "Brains");
    std::vector<PlayerSelect_PlayerSlot*> slot;
    std::vector<SelectBrainEntry*> entry;
    // Slots and entries hang under separate parents, so each kind counts its sibling places from 0
    // and creation order gives the index.
    for (int i = 0; i < 12; ++i) {
        slot.push_back(Make<PlayerSelect_PlayerSlot>(slots, "Slot"));
        entry.push_back(Make<SelectBrainEntry>(brains, "Entry"));
    }
    // Slots start nine at once, then 0.05 s apart; skill entries 0.05 s apart from the first.
    const struct {
        int index;
        double slotDelay, entryDelay;
    } cases[] = {{0, 0, 0}, {8, 0, 0.40}, {9, 0.05, 0.45}, {11, 0.15, 0.55}};
    // Slot 11 is three places past the last immediate one, index 8, so it waits 3 × 0.05 = 0.15 s;
    // entry 11 waits 11 × 0.05 = 0.55 s.
    for (const auto& c : cases) {
        EXPECT_NEAR(slot[c.index]->PopInTween()->Delay(), c.slotDelay, 1e-9) << "slot " << c.index;
        EXPECT_NEAR(entry[c.index]->PopInTween()->Delay(), c.entryDelay, 1e-9) << "entry " << c.index;
        EXPECT_EQ(slot[c.index]->GetTransform()->GetLocalScale().x, 0.0f);
    }
    // Two frames have to stay below the 0.05 s delay of slot 9 while already moving slot 8, which
    // has none.
    Frames(2);
    EXPECT_GT(slot[8]->GetTransform()->GetLocalScale().x, 0.0f);
    EXPECT_EQ(slot[9]->GetTransform()->GetLocalScale().x, 0.0f) << "still waiting for its delay";
    // The longest delay is 0.55 s, so this leaves the last entry more than 0.6 s to finish
    // growing.
    Seconds(1.2);
    for (auto* s : slot) EXPECT_FLOAT_EQ(s->GetTransform()->GetLocalScale().x, 1.0f);
    for (auto* e : entry) EXPECT_FLOAT_EQ(e->GetTransform()->GetLocalScale().y, 1.0f);
}

TEST_F(TeamSelectWidgetsTest, BlendDialShowsSharesRoundedHalfToEvenAndStopsAtItsEnds) {
    auto* dial = Make<UIBrainBlendingSlider>(canvas, "Dial");
    dial->_transformArrow = MakeRect(dial, "Needle")->GetTransform();
    dial->_textBrain1Ratio = MakeRect(dial, "Share1")->GetGameObject()->AddComponent<Text>();
    dial->_textBrain2Ratio = MakeRect(dial, "Share2")->GetGameObject()->AddComponent<Text>();
    // The range spans 120 degrees, so the needle stands at 30 + blend × 120: a blend of 0.125
    // gives 45 degrees.
    dial->_minMaxAngles = {30.0f, 150.0f};
    // At speed 1 one unit of horizontal drag turns the needle by one degree, which keeps the drag
    // table easy to work out.
    dial->_dragSpeed = 1.0f;
    auto vidAdur = CharacterData::CreateDefault("v1");

    const struct {
        float blend;
        const char *first, *second;
    } shown[] = {{0.125f, "12%", "88%"}, {0.375f, "38%", "62%"}, {0.5f, "50%", "50%"}, {1.0f, "100%", "0%"}};
    // 0.125 and 0.375 are exact in binary, so their shares are true ties: 12.5 goes to 12 and 87.5
    // to 88, while 37.5 goes to 38 and 62.5 to 62. Each pair still adds up to 100.
    for (const auto& c : shown) {
        vidAdur->skills->blend = c.blend;
        dial->Initialize(vidAdur);
        EXPECT_EQ(dial->_textBrain1Ratio->GetText(), c.first) << c.blend;
        EXPECT_EQ(dial->_textBrain2Ratio->GetText(), c.second) << c.blend;
        EXPECT_NEAR(dial->_transformArrow->GetLocalEulerAngles().z, 30.0f + c.blend * 120.0f, 1e-3f);
    }

    // A drag to the left turns the needle up towards max; far past either end it stops there.
    const struct {
        float dragX, angle, blend;
        const char *first, *second;
        float firstScale, secondScale;
    } drags[] = {{-1000.0f, 150.0f, 1.0f, "100%", "0%", 1.0f, 0.5f}, {30.0f, 120.0f, 0.75f, "75%", "25%", 0.875f, 0.625f},
                 {1000.0f, 30.0f, 0.0f, "0%", "100%", 0.5f, 1.0f}};
    // The drags build on each other, so their order matters. The dial starts at 150 degrees from
    // the last blend shown, and -1000 leaves it there. Then +30 turns it back to 120, a blend of
    // (120 - 30) / 120 = 0.75, and +1000 stops at 30.
    for (const auto& d : drags) {
        pointer.delta = {d.dragX, 0.0f};
        dial->OnDrag(pointer);
        EXPECT_NEAR(dial->_transformArrow->GetLocalEulerAngles().z, d.angle, 1e-3f) << d.dragX;
        EXPECT_NEAR(vidAdur->skills->blend, d.blend, 1e-5f) << "the record changes at once";
        EXPECT_EQ(dial->_textBrain1Ratio->GetText(), d.first);
        EXPECT_EQ(dial->_textBrain2Ratio->GetText(), d.second);
        // Each label scales with its share as 0.5 + share / 2: at a blend of 0.75 the first is
        // 0.875 and the second 0.5 + 0.125 = 0.625.
        EXPECT_NEAR(dial->_textBrain1Ratio->GetTransform()->GetLocalScale().x, d.firstScale, 1e-4f);
        EXPECT_NEAR(dial->_textBrain2Ratio->GetTransform()->GetLocalScale().x, d.secondScale, 1e-4f);
    }
}

TEST_F(TeamSelectWidgetsTest, PlayerSlotsBlockEveryLineUpMemberButTheOneBeingSwapped) {
    auto profile = std::make_shared<TARN::UserProfileResult>();
    for (const char* id : {"a", "b", "c", "d", "e"}) profile->characters.push_back(CharacterData::CreateDefault(id));
    // Only the first four characters form the line-up; "e" is owned but not in it.
    profile->team.assign(profile->characters.begin(), profile->characters.begin() + 4);
    TARN::GlobalData::LocalUserProfile = profile;
    TeamStrategySelection::s_playerIndexInTeam = 1;  // swapping "b"

    std::vector<std::string> picked;
    // The event is static while the handler captures the local vector by reference, so it has to
    // be removed before this test returns.
    const auto listener = PlayerSelect_PlayerSlot::OnDudAzezIelected.AddListener(
        [&](PlayerSelect_PlayerSlot*, std::shared_ptr<CharacterData> c) { picked.push_back(c ? c->id : "none"); });
    const struct {
        int character;
        bool blocked;
    } cases[] = {{0, true}, {1, false}, {3, true}, {4, false}};
    // "a" and "d" are in the line-up and blocked, "b" is the member being swapped and stays free,
    // and "e" is free because it is not in the line-up.
    for (const auto& c : cases) {
        auto* slot = Make<PlayerSelect_PlayerSlot>(canvas, "Slot");
        auto* card = Make<VidAdurCard>(slot, "Card");
        // The blocked image and the card are wired up before SetBoundObject, since binding the
        // character is what sets the blocked state they show.
        card->_imgTierBGBlocked = MakeImage(card, "Blocked", {0, 0}, {10, 10});
        slot->_vidAdurCard = card;
        slot->SetBoundObject(profile->characters[c.character]);
        EXPECT_EQ(slot->IsBlocked(), c.blocked) << profile->characters[c.character]->id;
        EXPECT_EQ(card->IsBlockedShown(), c.blocked);
        // Blocked slots are clicked as well; the list of picks at the end shows which clicks got
        // through.
        slot->OnPointerClick(pointer);
    }
    // A bound object of another kind leaves the slot without an VurAvur.
    auto* odd = Make<Inventory_DudAzezIlot>(canvas, "Odd");
    odd->SetBoundObject(std::string("not a character"));
    EXPECT_EQ(odd->AgentConfig(), nullptr);
    PlayerSelect_PlayerSlot::OnDudAzezIelected.RemoveListener(listener);
    EXPECT_EQ(picked, (std::vector<std::string>{"b", "e"})) << "blocked slots ignore clicks";
}

TEST_F(TeamSelectWidgetsTest, OneSkillIconAtATimeTakesThePickedModelAtTheLevelTheVidAdurOwnsIt) {
    TARN::GlobalData::Skills.clear();
    auto vidAdur = CharacterData::CreateDefault("v1");
    vidAdur->skills->skill1 = Skill("striker", 2);
    vidAdur->skills->skill2 = Skill("keeper", 4);
    // The three levels in play differ on purpose: the winger is owned at 3, the list entry offers
    // it at 1 and the keeper it replaces has 4. A result of 3 can only come from this list.
    vidAdur->unlockedSkills = {Skill("striker", 2), Skill("keeper", 4), Skill("winger", 3)};
    ModelBlendingSelectIcon* icon[2];
    for (int i = 0; i < 2; ++i) {
        icon[i] = Make<ModelBlendingSelectIcon>(canvas, "Icon");
        icon[i]->_highlight = MakeRect(icon[i], "Highlight")->GetGameObject();
        // Skill places count from 1, so icon[0] edits skill1 and icon[1] edits skill2.
        icon[i]->Initialize(i + 1, vidAdur);
    }
    auto* entry = Make<SelectBrainEntry>(canvas, "Entry");
    entry->SetBoundObject(Skill("winger", 1));

    entry->OnPointerClick(pointer);  // no icon selected yet
    EXPECT_EQ(vidAdur->skills->skill1->id, "striker");
    EXPECT_EQ(vidAdur->skills->skill2->id, "keeper");

    icon[0]->OnPointerDown(pointer);
    // Pressing the second icon has to deselect the first; otherwise the pick below would write the
    // winger into both places.
    icon[1]->OnPointerDown(pointer);
    EXPECT_FALSE(icon[0]->IsSelected());
    EXPECT_FALSE(icon[0]->IsHighlightShown());
    EXPECT_TRUE(icon[1]->IsSelected());
    EXPECT_TRUE(icon[1]->IsHighlightShown());

    entry->OnPointerClick(pointer);
    EXPECT_EQ(vidAdur->skills->skill1->id, "striker");
    EXPECT_EQ(vidAdur->skills->skill2->id, "winger");
    EXPECT_EQ(vidAdur->skills->skill2->level, 3) << "the owned level, not the replaced skill's";
    // The icon jumps to 1.3 within the click itself, as no frame has run yet, and is back to 1
    // within 0.4 s.
    EXPECT_FLOAT_EQ(icon[1]->GetTransform()->GetLocalScale().x, 1.3f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(icon[1]->GetTransform()->GetLocalScale().x, 1.0f);

    // Disabled icons no longer listen.
    icon[1]->GetGameObject()->SetActive(false);
    entry->SetBoundObject(Skill("striker", 1));
    entry->OnPointerClick(pointer);
    EXPECT_EQ(vidAdur->skills->skill2->id, "winger");
}

TEST_F(TeamSelectWidgetsTest, StatRowFillsToItsValueOverASecondAndCountsUpRounded) {
    auto* row = Make<RowStat>(canvas, "Row");
    row->_fillBar = MakeImage(row, "Bar", {0, 0}, {100, 10});
    row->_textStatName = MakeRect(row, "Name")->GetGameObject()->AddComponent<Text>();
    row->_textStatValue = MakeRect(row, "Value")->GetGameObject()->AddComponent<Text>();
    // Left half finished on purpose: its target of 3 must not reach the bar or the text after the
    // second call.
    row->SetStat("Goals", 3.0f);
    Seconds(0.5);
    row->SetStat("Passes", 0.73f);  // a second call restarts from 0
    EXPECT_EQ(row->_fillBar->GetFillAmount(), 0.0f);
    Seconds(0.5);
    // Loose bounds: the bar has to be under way at half time, but the exact shape of the easing is
    // not fixed here.
    EXPECT_GT(row->_fillBar->GetFillAmount(), 0.2f);
    EXPECT_LT(row->_fillBar->GetFillAmount(), 0.73f);
    // Brings the time since the second call to 1.1 s, just past the one-second fill.
    Seconds(0.6);
    EXPECT_EQ(row->_textStatName->GetText(), "Passes");
    EXPECT_FLOAT_EQ(row->_fillBar->GetFillAmount(), 0.73f);
    // 0.73 is rounded to 1; cutting off the fraction would show 0.
    EXPECT_EQ(row->_textStatValue->GetText(), "1");
}

TEST_F(TeamSelectWidgetsTest, TheEditButtonShownTwiceOpensOneRenamePopupThatNamesBack) {
    // The popup types are registered and the controller exists before the click, which needs both
    // to open the rename popup.
    TARN::Popups::RegisterPopupTypes();
    auto* popups = GameObject::Create("PopUpsController")->AddComponent<PopUpsController>();
    auto* name = Make<EditCharacterNameButton>(canvas, "Name");
    name->editButton = MakeButton(name, "Edit", {0, 0}, {40, 40});
    auto vidAdur = CharacterData::CreateDefault("v1");
    vidAdur->nickName = std::make_shared<TARN::CharacterNicknameResult>();
    vidAdur->nickName->prefix = "Swift";
    name->SetCharacterName(vidAdur);
    Frames(1);  // the first frame applies showEdit (false): hidden
    EXPECT_FALSE(name->editButton->GetGameObject()->ActiveSelf());
    // Repeated calls must not stack click handlers: the single Invoke below has to leave exactly
    // one popup on the stack.
    name->ShowEdit();
    name->ShowEdit();
    name->ShowEdit();
    EXPECT_TRUE(name->editButton->GetGameObject()->ActiveSelf());
    name->editButton->onClick.Invoke();
    ASSERT_EQ(popups->Stack().size(), 1u);
    auto* rename = dynamic_cast<TARN::Popups::Popup_RenameVidAdur*>(popups->Top());
    ASSERT_NE(rename, nullptr);
    // Compares pointers, so the popup has to work on the very record given to the button and not
    // on a copy.
    EXPECT_EQ(rename->Request().character, vidAdur);
    rename->Confirm("Brave", "Falcon", 7);
    // The stack is checked one frame after Confirm, so closing the popup may take until then.
    Frames(1);
    EXPECT_TRUE(popups->Stack().empty());
}

}  // namespace
}  // namespace WidgetTests
