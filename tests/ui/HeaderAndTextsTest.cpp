// The screen header kept in step with the profile, the language list and
// the searchable drop-down, the loading dots, the text size group and the
// season look handed to a screen.
#include <gtest/gtest.h>

#include "core/util/Culture.h"
#include "data/global/GlobalData.h"
#include "engine/kernel/Resources.h"
#include "localization/components/TARNDynamicText.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/WidgetTypes.h"
#include "ui/widgets/ScreenHeader.h"
#include "ui/widgets/SeasonSkinUpdater.h"
#include "ui/widgets/TARNDropdown.h"
#include "ui/widgets/TextOptionSelector.h"
#include "ui/widgets/TextWidgets.h"

namespace WidgetTests {
namespace {

using namespace TARN::UI;
using TARN::UI::Components::TARNDynamicText;

// Widgets are built in code on a canvas, fed with a profile, an option list or a skin, and checked
// through the texts, toggles and events they produce. The header tests share global state: the
// local profile, the culture and the header's static switch and navigation hooks, which are put
// back so that the next test does not inherit them. Most widgets are assembled inactive and
// activated last, because activation is when they read their references. The tests on the other
// widgets use a smaller fixture with just a canvas.
class HeaderTest : public WidgetTest {
protected:
    // The profile is in place before any header exists, so a header can fill its texts while it is
    // being activated. The culture is fixed because the expected texts depend on its separators.
    HeaderTest() {
        RegisterWidgetTypes();
        QEL::Core::Util::Culture::SetCurrent("en_US");
        canvas = MakeCanvas("Canvas");
        profile = std::make_shared<TARN::UserProfileResult>();
        profile->coins = 12340;
        profile->skillPoints = 2500;
        profile->username = "Vela";
        TARN::GlobalData::LocalUserProfile = profile;
    }
    // Both settings are global and would otherwise carry over into whichever test runs next.
    ~HeaderTest() override {
        TARN::GlobalData::LocalUserProfile.reset();
        QEL::Core::Util::Culture::SetCurrent("");
    }

    // Returns an active header whose texts and buttons were all assigned while it was inactive, so
    // its enabling code finds them.
    ScreenHeader* MakeHeader(const std::string& name) {
        GameObject* go = MakeInactive(canvas, name);
        auto* header = go->AddComponent<ScreenHeader>();
        auto text = [&](const char* n) {
            RectTransform* r = MakeRect(go->GetComponent<RectTransform>(), n, {0, 0}, {200, 40});
            r->GetGameObject()->AddComponent<Text>();
            return r->GetGameObject()->AddComponent<TARNDynamicText>();
        };
        header->txtCoins = text("Coins");
        header->txtXPBarLevel = text("Points");
        header->txtPlayerName = text("Name");
        header->btnCoins = MakeButton(go->GetComponent<RectTransform>(), "CoinsButton", {0, 0}, {40, 40});
        header->btnSettings =
            MakeButton(go->GetComponent<RectTransform>(), "SettingsButton", {0, 0}, {40, 40});
        // No title text is wired up here, so the title is switched off.
        header->showTitle = false;
        go->SetActive(true);
        return header;
    }
    static std::string CoinsText(ScreenHeader* h) { return h->txtCoins->GetTextRenderer()->GetText(); }

    Canvas* canvas = nullptr;
    std::shared_ptr<TARN::UserProfileResult> profile;
};

TEST_F(HeaderTest, TextsAreWrittenOnlyWhenTheProfileChanges) {
    ScreenHeader* header = MakeHeader("Header");
    // No frame has passed, so the texts were written during activation. Coins are shortened, 12340
    // to 12.34k, while the points keep all their digits and only gain a separator.
    EXPECT_EQ(CoinsText(header), "12.34k");
    EXPECT_EQ(header->txtXPBarLevel->GetTextRenderer()->GetText(), "2,500");
    EXPECT_EQ(header->txtPlayerName->GetTextRenderer()->GetText(), "Vela");

    // A marker written straight into the renderer: any later write by the header would replace it,
    // so its survival proves that none happened.
    header->txtCoins->GetTextRenderer()->SetText("untouched");
    Frames(3);
    EXPECT_EQ(CoinsText(header), "untouched");  // the same coins: not written again
    header->GetGameObject()->SetActive(false);
    header->GetGameObject()->SetActive(true);
    EXPECT_EQ(CoinsText(header), "untouched");  // re-enabling writes only what changed
    // The same record is changed in place, so the header must compare the values it last showed;
    // comparing profile pointers would miss this.
    profile->coins = 2'500'000;
    Frames(1);
    EXPECT_EQ(CoinsText(header), "2.5m");
}

TEST_F(HeaderTest, TheCoinsSwitchReachesEnabledHeadersAndEachButtonKeepsOneListener) {
    int settingsOpened = 0;
    // The hook is static and captures a local by reference, so it is cleared at the end of the
    // test, before the counter goes out of scope.
    ScreenHeader::navigation.openSettings = [&] { ++settingsOpened; };
    ScreenHeader* shown = MakeHeader("Shown");
    ScreenHeader* hidden = MakeHeader("Hidden");
    hidden->GetGameObject()->SetActive(false);

    ScreenHeader::SetBtnCoinsState(false);
    EXPECT_FALSE(ScreenHeader::btnCoinsState());
    EXPECT_FALSE(shown->btnCoins->IsInteractable());
    EXPECT_TRUE(hidden->btnCoins->IsInteractable());  // disabled at that moment: keeps its state
    // Also leaves the static switch on again for the tests that follow.
    ScreenHeader::SetBtnCoinsState(true);
    EXPECT_TRUE(shown->btnCoins->IsInteractable());

    // If each enabling added a listener without removing the old one, the single click below would
    // be counted several times.
    for (int i = 0; i < 3; ++i) {
        shown->GetGameObject()->SetActive(false);
        shown->GetGameObject()->SetActive(true);
    }
    shown->btnSettings->onClick.Invoke();
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(shown->btnCoins->onClick.ListenerCount(), 1u);
    ScreenHeader::navigation = {};
}

// A canvas is enough for these widgets; the season test registers the widget types itself.
class TextsTest : public WidgetTest {
protected:
    TextsTest() { canvas = MakeCanvas("Canvas"); }
    Canvas* canvas = nullptr;
};

TEST_F(TextsTest, TheLanguageListIsRebuiltFromTheLastOptionsOnly) {
    GameObject* go = MakeInactive(canvas, "Language");
    RectTransform* list = MakeRect(go->GetComponent<RectTransform>(), "List");
    // The template row sits inside the list and stays inactive, which is why it is included in the
    // child count below.
    GameObject* seed = MakeInactive(list, "Seed");
    seed->AddComponent<Toggle>();
    auto* option = seed->AddComponent<TextSelectionOption>();
    option->text =
        MakeRect(seed->GetComponent<RectTransform>(), "Label")->GetGameObject()->AddComponent<Text>();
    auto* selector = go->AddComponent<TextOptionSelector>();
    selector->seedSelectionOption = option;
    selector->selectionOptionsGroup = list->GetGameObject()->AddComponent<CanvasGroup>();
    std::vector<std::string> changes;
    // Attached before the first Initialize, so the selections that Initialize makes are recorded
    // too: English, then Español, then the English picked by hand.
    selector->OnSelectionChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    go->SetActive(true);

    selector->Initialize({"English", "Español", "हिन्दी"}, "English");
    // Replaces three rows with two. The child count is read without a frame in between, so the old
    // rows must leave the list at once.
    selector->Initialize({"English", "Español"}, "Español");
    EXPECT_EQ(selector->CurrentOptions().size(), 2u);
    EXPECT_EQ(list->GetTransform()->GetChildCount(), 3u);  // the seed and two rows
    EXPECT_TRUE(selector->CurrentOptions()[1]->Toggle()->GetIsOn());
    EXPECT_FALSE(selector->CurrentOptions()[0]->Toggle()->GetIsOn());

    // Opened first, so that the alpha of 0 checked below can only come from the choice closing it.
    selector->ShowSelectionWindow(true);
    selector->CurrentOptions()[0]->Toggle()->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"English", "Español", "English"}));
    EXPECT_EQ(selector->selectionOptionsGroup->GetAlpha(), 0.0f);  // closed by the choice

    // An empty list still removes the old rows and logs one warning.
    selector->Initialize({}, "English");
    EXPECT_TRUE(selector->CurrentOptions().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "No options provided!"), 1u);
}

TEST_F(TextsTest, ASearchedDropdownReadsEveryPickFromTheListItShows) {
    GameObject* go = MakeInactive(canvas, "Dropdown");
    go->AddComponent<Image>();
    auto* dropdown = go->AddComponent<TARNDropdown>();
    dropdown->placeholder =
        MakeRect(go->GetComponent<RectTransform>(), "Placeholder")->GetGameObject()->AddComponent<Text>();
    go->SetActive(true);
    // The second argument is not one of the options, so it is shown as the current value while the
    // index stays at -1.
    dropdown->Init({"Alpha", "Beta", "Gamma", "ALPHABET"}, "Pick one");
    EXPECT_EQ(dropdown->GetCurrentValue(), "Pick one");
    EXPECT_EQ(dropdown->GetValue(), -1);

    // The filter ignores case and keeps Alpha and ALPHABET. Index 1 now means ALPHABET, where the
    // full list has Beta.
    dropdown->Submit("alph");
    ASSERT_EQ(dropdown->GetOptions().size(), 2u);
    dropdown->SetValue(1);
    EXPECT_EQ(dropdown->GetCurrentValue(), "ALPHABET");
    dropdown->SetValue(0);  // the second pick, still from the filtered list
    EXPECT_EQ(dropdown->GetCurrentValue(), "Alpha");
    // Index 0 is Alpha in both lists, so this pick is the one that shows the filter outlasting a
    // selection; the full list would give Beta.
    dropdown->SetValue(1);
    EXPECT_EQ(dropdown->GetCurrentValue(), "ALPHABET");

    EXPECT_TRUE(ContainsAny("Español", {"ESP"}));
    EXPECT_FALSE(ContainsAny("Gamma", {"x", "b"}));
}

TEST_F(TextsTest, LoadingDotsCycleAndTheSizeGroupFollowsItsLongestText) {
    auto* dots = MakeRect(canvas, "Dots")->GetGameObject()->AddComponent<TARNUI_Text_LoadingDots>();
    std::vector<std::string> seen{dots->Dots()};
    // Each 0.32 s wait must cover exactly one change. The fifth state is three dots and a space,
    // so the full row of dots lasts two steps before the text empties.
    for (int i = 0; i < 5; ++i) {
        Seconds(0.32);
        seen.push_back(dots->Dots());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", ".", "..", "...", "... ", ""}));

    GameObject* go = MakeInactive(canvas, "Group");
    auto text = [&](const char* name, float width, const char* content) {
        Text* t = MakeRect(go->GetComponent<RectTransform>(), name, {0, 0}, {width, 60})
                      ->GetGameObject()
                      ->AddComponent<Text>();
        t->SetText(content);
        return t;
    };
    // Seasons and Rewards both have seven letters. Measured in the 120 wide box the size has to
    // shrink below 40, and the two 600 wide texts must take over that smaller size.
    Text* narrow = text("Narrow", 120, "Seasons");
    Text* wide = text("Wide", 600, "Rewards");  // as long: the first one decides
    Text* shortText = text("Short", 600, "OK");
    auto* group = go->AddComponent<TextAutoSizeGroup>();
    group->textComponents = {narrow, wide, shortText};
    go->SetActive(true);
    Frames(1);
    EXPECT_LT(narrow->GetFontSize(), 40.0f);
    EXPECT_GE(narrow->GetFontSize(), 18.0f);
    EXPECT_EQ(wide->GetFontSize(), narrow->GetFontSize());
    EXPECT_EQ(shortText->GetFontSize(), narrow->GetFontSize());
    // Auto sizing has to be off afterwards, or the text could fit itself again and leave the
    // common size.
    EXPECT_FALSE(narrow->GetAutoSizing());
}

TEST_F(TextsTest, TheSeasonLookReachesItsEventsInOrder) {
    RegisterWidgetTypes();
    auto* skin = Engine::Resources::Load<TARN::SeasonSkinConfig>("Seasons/Global/Global_Season");
    // Stops here if the skin did not load, since Apply is given the dereferenced pointer.
    ASSERT_NE(skin, nullptr);
    auto* updater = MakeRect(canvas, "Skin")->GetGameObject()->AddComponent<SeasonSkinUpdater>();
    // Each listener adds a different word when its asset is missing, so a failure tells a missing
    // asset from a wrong order. Apply raises all the events before it returns, as no frame is run.
    std::vector<std::string> order;
    updater->skinConfigUpdated.AddListener([&](TARN::SeasonSkinConfig*) { order.push_back("config"); });
    updater->logoUpdatedEvent.AddListener([&](auto s) { order.push_back(s ? "logo" : "no logo"); });
    updater->backgroundUpdatedEvent.AddListener([&](auto s) { order.push_back(s ? "background" : "none"); });
    updater->transitionBackgroundUpdatedEvent.AddListener(
        [&](auto s) { order.push_back(s ? "transition" : "none"); });
    updater->tierBadgesUpdatedEvent.AddListener(
        [&](const SpriteMap& m) { order.push_back(m.GetSprite("gold") ? "badges" : "none"); });
    updater->tierRewardImagesUpdatedEvent.AddListener(
        [&](const SpriteMap& m) { order.push_back(m.map.size() == 8 ? "rewards" : "none"); });
    updater->Apply(*skin);
    EXPECT_EQ(order,
              (std::vector<std::string>{"config", "logo", "background", "transition", "badges", "rewards"}));
}

}  // namespace
}  // namespace WidgetTests
