// The widgets in a real window under Xvfb. The first test draws one panel
// with a screen header (coins shortened to "12.34k" and a rank badge), tabs,
// page bullets, a loading bar at one half, an open language list, a pooled
// list and the version label, saves it as ui_widgets.png in the working
// directory and checks its colours at known places. The second covers a
// button with the tutorial spotlight, drives it with real SDL clicks pushed
// onto the window's queue (swallowed outside the cut-out, passed inside it)
// and saves ui_spotlight.png.
#include <filesystem>

#include <SDL2/SDL.h>

#include "core/config/Configs.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalData.h"
#include "engine/kernel/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/EventSystem.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "localization/components/TARNDynamicText.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/WidgetTypes.h"
#include "ui/effects/TARNVersionText.h"
#include "ui/lists/UIList.h"
#include "ui/spotlight/UIHighlighter.h"
#include "ui/widgets/BadgeSelector.h"
#include "ui/widgets/LoadingProgressBar.h"
#include "ui/widgets/MenuSelector.h"
#include "ui/widgets/PaginationBar.h"
#include "ui/widgets/ScreenHeader.h"
#include "ui/widgets/TextOptionSelector.h"
#include "tests/support/PointerEvents.h"

namespace WidgetTests {
namespace {

using namespace TARN::UI;

// Takes the shared settings and turns batch mode off, so the 0.02 s step stays the same as in the
// headless tests.
Engine::ApplicationSettings Windowed() {
    Engine::ApplicationSettings s = HeadlessSettings();
    s.batchmode = false;
    return s;
}

// Takes a path below UI/Sprites: "Common/Panel" loads "UI/Sprites/Common/Panel". The full form is
// what a sprite's reference is compared with in the badge check.
std::shared_ptr<Sprite> S(const char* name) {
    return Sprite::Load(std::string("UI/Sprites/") + name);
}

struct Player {
    std::string name;
    int goals = 0;
};

// The row type for the pooled list. Its text is written in OnConfigUpdated and nowhere else, so a
// row taken from the pool shows its new player only if that call comes again.
class PlayerRow : public UIListItem<Player> {
protected:
    void OnConfigUpdated() override {
        // The argument true also finds a label on an inactive object, since the row template is
        // built switched off. A row without a label is left as it is.
        if (auto* label = GetGameObject()->GetComponentInChildren<Text>(true))
            label->SetText(Config()->name + "  " + std::to_string(Config()->goals));
    }
};

// Opens a 960 x 540 window for each test and keeps one canvas in it. The tests give positions as
// offsets from the canvas centre when building and add (480, 270) when they click or read colours.
class WidgetsWindowTest : public WidgetTest {
protected:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    WidgetsWindowTest() : WidgetTest(Windowed()) {}

    void SetUp() override {
        // Both skips end SetUp before the canvas exists. The test body is then not run, but
        // TearDown is, with render still null.
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Engine::WindowSettings w;
        w.width = kWidth;
        w.height = kHeight;
        render = Engine::RenderSystem::Create(w);
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
        // The event system takes its input from this window, so the render system has to exist
        // first.
        EventSystem::AttachTo(*render);
        EventSystem::EnsureExists();
        RegisterWidgetTypes();
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        // The profile and the badge tier map are static and would carry over into the next test.
        // The window goes last.
        TARN::GlobalData::LocalUserProfile.reset();
        BadgeSelector::ResetTierMap();
        render.reset();
    }

    Text* Label(Engine::Component* parent, const std::string& text, float size, Color color = Color::white(),
                Text::HorizontalAlignment align = Text::HorizontalAlignment::Center) {
        // Without a size, MakeRect stretches the label over its parent, so the text is aligned
        // within the whole button or row.
        auto* label = MakeRect(parent, "Label")->GetGameObject()->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(size);
        label->SetColor(color);
        label->SetHorizontalAlignment(align);
        label->SetVerticalAlignment(Text::VerticalAlignment::Middle);
        // Keeps the text from catching the pointer, so a click on the caption reaches the button
        // under it.
        label->raycastTarget = false;
        return label;
    }
    Image* Sprited(Engine::Component* parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                   const char* sprite, Color color = Color::white(), ImageType type = ImageType::Simple) {
        Image* image = MakeImage(parent, name, at, size, color);
        image->SetSprite(S(sprite));
        image->SetType(type);
        return image;
    }

    // Window pixels from the bottom left, as the UI counts them.
    void PushMouse(Uint32 type, glm::vec2 at) { TestSupport::PushMouseAtScreenPoint(type, at, kHeight); }
    // All three events wait in the queue for a single frame, so a click has had its effect when
    // this returns. The motion comes first to put the pointer in place before the press.
    void Click(glm::vec2 at) {
        PushMouse(SDL_MOUSEMOTION, at);
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        PushMouse(SDL_MOUSEBUTTONUP, at);
        app.Frame();
    }
    Engine::CapturedImage DrawAndSave(const char* file) {
        app.Frame();
        // Runs a frame, draws it and reads the pixels before Present, because the back buffer is
        // undefined after the swap. The returned image is the same one that is written to disk.
        render->DrawFrame();
        Engine::CapturedImage image = Engine::ScreenCapture::ReadScreen();
        render->Present();
        Engine::ScreenCapture::WritePNG((std::filesystem::current_path() / file).string(), image);
        return image;
    }
    static Color At(const Engine::CapturedImage& image, glm::vec2 p) {
        // Turns a y counted from the bottom into a row counted from the top: y 270 is row 540 - 1
        // - 270 = 269.
        return image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
    }
    // A plain mean of the channels, not weighted for the eye: the fill colour (0.3, 0.85, 0.4)
    // gives about 0.52.
    static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

    std::unique_ptr<Engine::RenderSystem> render;
    Canvas* canvas = nullptr;
};

// Canvas centre (480, 270) in window pixels.
TEST_F(WidgetsWindowTest, EachWidgetFamilyShowsItsState) {
    auto profile = std::make_shared<TARN::UserProfileResult>();
    profile->coins = 12340;
    profile->skillPoints = 1500;
    profile->rating = 2100;
    profile->rankGlobal = 12;
    profile->username = "Captain Vela";
    // The profile is in place before the header is switched on, so the header finds coins and name
    // when it starts.
    TARN::GlobalData::LocalUserProfile = profile;
    QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>(
        "AppSettings.json");

    Image* panel = MakeImage(canvas, "Panel", {0, 0}, {960, 540}, Color{0.1f, 0.12f, 0.18f, 1});

    // Screen header: back, headline, name, coins, skill points, badge, settings.
    GameObject* headerGo = MakeInactive(panel, "Header");
    auto* headerRect = headerGo->GetComponent<RectTransform>();
    headerRect->SetAnchoredPosition({0, 230});
    headerRect->SetSizeDelta({940, 64});
    headerGo->AddComponent<Image>()->SetColor(Color{0.16f, 0.2f, 0.3f, 1});
    auto* header = headerGo->AddComponent<ScreenHeader>();
    header->btnBack = MakeButton(headerRect, "Back", {-430, 0}, {48, 48}, Color{0.95f, 0.95f, 0.95f, 1});
    // The cast holds because MakeButton sets targetGraphic to an Image.
    static_cast<Image*>(header->btnBack->targetGraphic.Get())->SetSprite(S("Common/IconBack"));
    header->showTitle = false;  // the run-time headline below
    Text* title = Label(MakeRect(headerRect, "Title", {-300, 0}, {200, 50}), "ARENAS", 30);
    (void)title;
    Sprited(headerRect, "Coin", {170, 0}, {36, 36}, "Common/IconCoin", Color{1, 0.8f, 0.2f, 1});
    RectTransform* coinsRect = MakeRect(headerRect, "Coins", {270, 0}, {160, 50});
    auto* coinsText = coinsRect->GetGameObject()->AddComponent<Text>();
    coinsText->SetFontSize(28);
    coinsText->SetVerticalAlignment(Text::VerticalAlignment::Middle);
    // Sits on the same object as the plain Text above. The header is given this component, while
    // the check at the end reads the result from coinsText.
    header->txtCoins = coinsRect->GetGameObject()->AddComponent<TARN::UI::Components::TARNDynamicText>();
    header->txtCoins->SetStyleType(TARN::Settings::StyleType::Display_Bold_S);
    RectTransform* nameRect = MakeRect(headerRect, "Name", {20, 0}, {220, 50});
    auto* nameText = nameRect->GetGameObject()->AddComponent<Text>();
    nameText->SetFontSize(24);
    nameText->SetVerticalAlignment(Text::VerticalAlignment::Middle);
    header->txtPlayerName = nameRect->GetGameObject()->AddComponent<TARN::UI::Components::TARNDynamicText>();
    header->txtPlayerName->SetStyleType(TARN::Settings::StyleType::Text_Light_S);
    Image* badgeImage = MakeImage(headerRect, "Badge", {-120, 0}, {56, 56});
    auto* badge = badgeImage->GetGameObject()->AddComponent<BadgeSelector>();
    badge->image = badgeImage;
    badge->rankImages = Engine::Resources::Load<RankingImages>("UI/Data/RankingImages");
    badge->badgeSpriteMap = Engine::Resources::Load<SpriteMap>("UI/Data/BadgeSpriteMap");
    header->badgeSelector = badge;
    header->btnSettings =
        MakeButton(headerRect, "Settings", {430, 0}, {48, 48}, Color{0.5f, 0.55f, 0.65f, 1});
    static_cast<Image*>(header->btnSettings->targetGraphic.Get())->SetSprite(S("Common/IconStar"));
    headerGo->SetActive(true);

    // Tabs: the second selected.
    GameObject* tabsGo = MakeInactive(panel, "Tabs");
    auto* tabs = tabsGo->AddComponent<MenuSelector>();
    tabs->enabledButtonSprite = S("Widgets/SeasonLeagueButton");
    tabs->disabledButtonSprite = S("Common/Panel");
    const char* tabNames[] = {"PLAYERS", "SKILLS", "OUTFITS"};
    // The tabs stand at x -200, 0 and 200 from the centre, which is 280, 480 and 680 in the
    // window.
    for (int i = 0; i < 3; ++i) {
        Button* tab = MakeButton(tabsGo->GetComponent<RectTransform>(), tabNames[i],
                                 {-200.0f + 200.0f * i, 150}, {180, 48}, Color::white());
        static_cast<Image*>(tab->targetGraphic.Get())->SetType(ImageType::Sliced);
        Label(tab, tabNames[i], 22, Color{0.1f, 0.1f, 0.15f, 1});
        tabs->buttons.emplace_back(tab);
    }
    // No tab is chosen here: the colour check on the middle tab relies on the selector's own
    // starting choice.
    tabsGo->SetActive(true);

    // Page bullets: five pages, the third shown.
    GameObject* barGo = MakeInactive(panel, "Pages");
    RectTransform* bullets = MakeRect(barGo->GetComponent<RectTransform>(), "Bullets", {0, 85}, {200, 24});
    auto* layout = bullets->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetChildAlignment(ChildAlignment::MiddleCenter);
    Button* bulletTemplate =
        MakeButton(barGo->GetComponent<RectTransform>(), "Bullet", {0, 0}, {24, 24}, Color::white());
    // The template stays switched off so that it does not show as an extra bullet at the panel's
    // centre.
    bulletTemplate->GetGameObject()->SetActive(false);
    auto* bar = barGo->AddComponent<PaginationBar>();
    bar->_container = bullets;
    bar->_layoutGroup = layout;
    bar->paginationButtonTemplate = bulletTemplate;
    bar->pageSelectedSprite = S("Widgets/BulletOn");
    bar->pageUnselectedSprite = S("Widgets/BulletOff");
    barGo->SetActive(true);
    // The bullets are made for five pages before one is marked. The index counts from zero, so 2
    // is the third page.
    bar->SetupForPageCount(5);
    bar->SetPageIndex(2, false);

    // Loading bar at one half: the fill slides inside a clipped track.
    Image* track = Sprited(panel, "Track", {0, 20}, {420, 28}, "Common/Panel", Color{0.25f, 0.28f, 0.36f, 1},
                           ImageType::Sliced);
    // Cuts off whatever part of the fill lies outside the track. Without it the fill would show to
    // the left of the bar as it slides.
    track->GetGameObject()->AddComponent<RectMask2D>();
    GameObject* loadingGo = MakeInactive(track, "Loading");
    // As wide as the track, so sliding it left by half its width, 210 pixels, leaves x 270..480 of
    // the window covered and 480..690 empty.
    Image* fill = MakeImage(loadingGo->GetComponent<RectTransform>(), "Fill", {0, 0}, {420, 28},
                            Color{0.3f, 0.85f, 0.4f, 1});
    auto* loading = loadingGo->AddComponent<LoadingProgressBar>();
    loading->_fillLoading = fill;
    loadingGo->SetActive(true);
    loading->Initialize();
    loading->SetProgress(0.5f);

    // The language list, open.
    GameObject* selectorGo = MakeInactive(panel, "Language");
    Button* current = MakeButton(selectorGo->GetComponent<RectTransform>(), "Current", {-300, -60}, {220, 44},
                                 Color{0.85f, 0.87f, 0.92f, 1});
    static_cast<Image*>(current->targetGraphic.Get())->SetSprite(S("Common/Panel"));
    static_cast<Image*>(current->targetGraphic.Get())->SetType(ImageType::Sliced);
    Text* currentText = Label(current, "", 22, Color{0.1f, 0.1f, 0.15f, 1});
    RectTransform* list =
        MakeRect(selectorGo->GetComponent<RectTransform>(), "List", {-300, -160}, {220, 150});
    list->GetGameObject()->AddComponent<Image>()->SetColor(Color{0.95f, 0.95f, 0.97f, 1});
    auto* listGroup = list->GetGameObject()->AddComponent<CanvasGroup>();
    auto* column = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    // Options are stretched to the list's width but keep their own height of 42. Three of them
    // with two gaps of 4 and padding of 6 above and below take 126 + 8 + 12 = 146 of the 150
    // pixels.
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(false);
    column->SetPadding({6, 6, 6, 6});
    column->SetSpacing(4);
    GameObject* seed = MakeInactive(list, "Seed");
    seed->GetComponent<RectTransform>()->SetSizeDelta({200, 42});
    auto* seedImage = seed->AddComponent<Image>();
    seedImage->SetColor(Color{0.78f, 0.84f, 0.95f, 1});
    auto* seedToggle = seed->AddComponent<Toggle>();
    seedToggle->targetGraphic = seedImage;
    Image* check = Sprited(seed->GetComponent<RectTransform>(), "Check", {85, 0}, {26, 26},
                           "Common/IconCheck", Color{0.2f, 0.6f, 0.3f, 1});
    seedToggle->graphic = check;
    // Without a transition the check mark appears at once, so the picture cannot catch it half
    // faded.
    seedToggle->toggleTransition = Toggle::ToggleTransition::None;
    auto* seedOption = seed->AddComponent<TextSelectionOption>();
    seedOption->text = Label(seed->GetComponent<RectTransform>(), "", 22, Color{0.1f, 0.1f, 0.15f, 1});
    // The selector is added while its object is inactive and gets its button, text, list and seed
    // before it is switched on and initialized.
    auto* selector = selectorGo->AddComponent<TextOptionSelector>();
    selector->selectionButton = current;
    selector->selectionButtonText = currentText;
    selector->selectionOptionsGroup = listGroup;
    selector->seedSelectionOption = seedOption;
    selector->ignoreHideSelectionButton = true;
    selectorGo->SetActive(true);
    // The names mix plain Latin, an accented letter and Devanagari. The second argument is the
    // choice that currentText is expected to show.
    selector->Initialize({"English", "Español", "हिन्दी"}, "English");
    selector->ShowSelectionWindow(true);

    // A pooled list of players, rebuilt once from the pool.
    RectTransform* rows = MakeRect(panel, "Rows", {300, -130}, {300, 220});
    rows->GetGameObject()->AddComponent<Image>()->SetColor(Color{0.14f, 0.17f, 0.25f, 1});
    auto* rowsColumn = rows->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    rowsColumn->SetChildControlWidth(true);
    // The rows keep their height of 44: three of them, two gaps of 6 and padding of 8 above and
    // below take 132 + 12 + 16 = 160 of the 220 pixels.
    rowsColumn->SetChildControlHeight(false);
    rowsColumn->SetPadding({8, 8, 8, 8});
    rowsColumn->SetSpacing(6);
    GameObject* rowTemplate = MakeInactive(rows, "Row");
    rowTemplate->GetComponent<RectTransform>()->SetSizeDelta({280, 44});
    Image* rowImage = rowTemplate->AddComponent<Image>();
    rowImage->SetSprite(S("Common/Panel"));
    rowImage->SetType(ImageType::Sliced);
    rowImage->SetColor(Color{0.3f, 0.4f, 0.6f, 1});
    auto* rowToggle = rowTemplate->AddComponent<Toggle>();
    rowToggle->targetGraphic = rowImage;
    Label(rowTemplate->GetComponent<RectTransform>(), "", 22);
    // Its row text goes into the label created just above, which starts out empty.
    auto* rowComponent = rowTemplate->AddComponent<PlayerRow>();
    rowComponent->Toggle = rowToggle;
    auto* players = MakeRect(panel, "PlayerList")->GetGameObject()->AddComponent<UIList<PlayerRow, Player>>();
    players->listItem = rowComponent;
    players->targetContainer = rows;
    auto ada = std::make_shared<Player>(Player{"Ada", 7}), bo = std::make_shared<Player>(Player{"Bo", 3}),
         cy = std::make_shared<Player>(Player{"Cy", 5});
    players->AddNewListItems({ada, bo, cy});
    // The rows go back to the pool and are asked for again in another order. The first one must
    // then read "Cy  5"; a row that kept its old text would still say "Ada  7".
    players->ClearToObjectPool();
    const auto shown = players->AddNewListItems({cy, ada, bo});

    // The version label.
    GameObject* versionGo = MakeInactive(panel, "Version");
    versionGo->GetComponent<RectTransform>()->SetAnchoredPosition({380, -250});
    versionGo->GetComponent<RectTransform>()->SetSizeDelta({180, 30});
    auto* versionText = versionGo->AddComponent<Text>();
    versionText->SetFontSize(18);
    versionText->SetColor(Color{0.7f, 0.72f, 0.78f, 1});
    versionText->SetHorizontalAlignment(Text::HorizontalAlignment::Right);
    versionGo->AddComponent<TARNVersionText>();
    versionGo->SetActive(true);

    app.Frame();
    // Both columns are laid out now, after a frame has run, so the picture does not depend on when
    // the layout would next be rebuilt.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rows);
    Engine::CapturedImage image = DrawAndSave("ui_widgets.png");
    ASSERT_FALSE(image.Empty());

    // 12340 coins are shortened to thousands with two decimals: 12340 / 1000 = 12.34.
    EXPECT_EQ(coinsText->GetText(), "12.34k");
    EXPECT_EQ(nameText->GetText(), "Captain Vela");
    EXPECT_EQ(badgeImage->GetSprite()->GetReference(), "UI/Sprites/Widgets/RankGold");
    EXPECT_EQ(versionText->GetText(), "v1.000.0000");
    EXPECT_EQ(currentText->GetText(), "English");
    EXPECT_EQ(selector->CurrentOptions().size(), 3u);
    // The two spaces come from PlayerRow, which puts them between name and goals.
    EXPECT_EQ(shown.front()->GetGameObject()->GetComponentInChildren<Text>()->GetText(), "Cy  5");

    // Colours where each part stands.
    const Color badgeColour = At(image, {480 - 120, 270 + 230});
    EXPECT_GT(badgeColour.r, 0.8f);  // a gold shield
    EXPECT_GT(badgeColour.r - badgeColour.b, 0.3f);
    // Both samples lie 16 pixels below the tab's centre, clear of the caption. A tab is 48 high,
    // so that is still 8 pixels inside its lower edge.
    const Color tabOn = At(image, {480, 270 + 150 - 16}), tabOff = At(image, {280, 270 + 150 - 16});
    EXPECT_GT(tabOn.r, 0.8f);  // the league-button gold on the selected tab
    EXPECT_LT(tabOn.b, 0.4f);
    EXPECT_GT(tabOff.b, 0.8f);  // the plain white panel elsewhere
    // The points x 380 and x 580 lie 100 pixels either side of the middle of the bar, where a fill
    // of one half ends.
    const Color left = At(image, {480 - 100, 270 + 20}), right = At(image, {480 + 100, 270 + 20});
    EXPECT_GT(left.g, 0.7f);    // filled half
    EXPECT_LT(right.g, 0.45f);  // the empty half shows the track
    // The point (80, 170) is 10 pixels inside the list's left edge. The list's own colour averages
    // about 0.96 and the seed's about 0.86, while the bare panel would give about 0.13.
    const Color listColour = At(image, {480 - 300 - 100, 270 - 160 + 60});
    EXPECT_GT(Brightness(listColour), 0.75f);  // the open list
    // Page bullets: the third one bright, its neighbours dim.
    const glm::vec2 third = glm::vec2(bullets->GetTransform()->GetPosition());
    // The container's centre is the third bullet because five bullets are centred in it. The
    // neighbour is taken 37 pixels to the left, and the two are compared with each other, not with
    // a fixed brightness.
    EXPECT_GT(Brightness(At(image, third)), Brightness(At(image, third + glm::vec2(-37, 0))) + 0.2f);
}

// Takes the spotlight through its states in order: idle, shrinking, resting on the target,
// stopped, and stopped during its delay. The click counters carry on from step to step, so each
// expected number includes the earlier clicks.
TEST_F(WidgetsWindowTest, TheSpotlightPassesClicksOnlyInsideItsCutOut) {
    int play = 0, store = 0;
    // Covers x 370..590 and y 230..310 in the window, the edges that the clicks further down are
    // measured against.
    Button* playButton = MakeButton(canvas, "Play", {0, 0}, {220, 80}, Color{0.95f, 0.55f, 0.15f, 1});
    static_cast<Image*>(playButton->targetGraphic.Get())->SetSprite(S("Common/Button"));
    static_cast<Image*>(playButton->targetGraphic.Get())->SetType(ImageType::Sliced);
    Label(playButton, "PLAY", 34);
    playButton->onClick.AddListener([&] { ++play; });
    Button* storeButton = MakeButton(canvas, "Store", {-300, 150}, {160, 60}, Color{0.3f, 0.6f, 0.95f, 1});
    Label(storeButton, "STORE", 26);
    storeButton->onClick.AddListener([&] { ++store; });

    // The overlay: a stencil mask over the screen holding the cut-outs, the
    // dark background with the click filter, and the full-screen blocker.
    GameObject* root = MakeInactive(canvas, "Highlighter");
    root->GetComponent<RectTransform>()->StretchToParent();
    auto* rootImage = root->AddComponent<Image>();
    // The mask's own image fills the screen, so it must not take part in hit tests or it would
    // catch the clicks itself.
    rootImage->raycastTarget = false;
    root->AddComponent<Mask>();
    RectTransform* rootRect = root->GetComponent<RectTransform>();
    // The size of 10 x 10 is a placeholder: the highlighter fits the cut-out to its target, and
    // the width is checked to be 220 later.
    Image* cutImage = MakeImage(rootRect, "ImageMask", {0, 0}, {10, 10});
    cutImage->raycastTarget = false;
    auto* imageMask = cutImage->GetGameObject()->AddComponent<InverseMask>();
    RectTransform* rawRect = MakeRect(rootRect, "RawMask", {0, 0}, {10, 10});
    rawRect->GetGameObject()->AddComponent<RawImage>()->raycastTarget = false;
    auto* rawMask = rawRect->GetGameObject()->AddComponent<InverseMask>();
    // A size of zero stretches the image over the whole root. It comes after the two cut-outs
    // because siblings are drawn in order, and the cut-outs must be in the stencil before the dark
    // layer is drawn.
    Image* dark = MakeImage(rootRect, "Background", {0, 0}, {0, 0}, Color{0, 0, 0, 0.78f});
    auto* filter = dark->GetGameObject()->AddComponent<InverseMaskRaycastFilter>();
    // Fully transparent and last among the siblings, so it lies on top and blocks clicks without
    // being seen. Its raycastTarget flag tells the test whether blocking is on.
    Image* blocker = MakeImage(rootRect, "Blocker", {0, 0}, {0, 0}, Color{0, 0, 0, 0});
    auto* highlighter = root->AddComponent<UIHighlighter>();
    highlighter->_raycastBlockingImage = blocker;
    highlighter->_imageMask = imageMask;
    highlighter->_rawImageMask = rawMask;
    highlighter->_raycastFilter = filter;
    highlighter->_background = dark->GetGameObject();
    root->SetActive(true);
    // The highlighter is reached through a static instance, which has to be this one after the
    // root is switched on.
    ASSERT_EQ(UIHighlighter::Instance(), highlighter);
    app.Frame();

    Click({480, 270});
    EXPECT_EQ(play, 1);  // nothing highlighted: the overlay blocks nothing

    highlighter->HighlightUI(playButton->GetRectTransform(), nullptr, 0.0f);
    EXPECT_EQ(highlighter->ActiveMask(), imageMask);  // the target has an image
    // Taken before the clicks, so the frames they run count towards the shrink time measured
    // below.
    const double asked = Engine::Time::time();
    Click({480, 270});
    Click({480, 270});
    EXPECT_EQ(play, 1);  // the whole screen is blocked while the cut-out shrinks
    // A window's frames take real time: wait for the shrink to end.
    for (int i = 0; i < 2000 && blocker->raycastTarget; ++i) app.Frame();
    ASSERT_FALSE(blocker->raycastTarget);
    EXPECT_GE(Engine::Time::time() - asked, 0.4);

    // The point (580, 300) is 10 pixels inside the right and the top edge of the button.
    Click({480 + 100, 270 + 30});  // inside, near the corner of the cut-out
    EXPECT_EQ(play, 2);
    Click({480 - 300, 270 + 150});  // the store button, outside
    // The point (600, 270) is 10 pixels past the right edge at 590. Together with the click
    // before, this pins down the cut-out's size, not just its place.
    Click({480 + 120, 270});        // just outside the play button
    EXPECT_EQ(store, 0);
    EXPECT_EQ(play, 2);

    Engine::CapturedImage image = DrawAndSave("ui_spotlight.png");
    ASSERT_FALSE(image.Empty());
    // The first point is left of and below the centre of the play button, away from its caption.
    // The second is the middle of the store button.
    const Color inside = At(image, {480 - 80, 270 - 25}), outside = At(image, {480 - 300, 270 + 150});
    EXPECT_GT(inside.r, 0.7f);             // the play button shows through at full colour
    // The store colour averages about 0.62; under a black layer of 0.78 opacity, 0.22 of that is
    // left, about 0.14.
    EXPECT_LT(Brightness(outside), 0.2f);  // the store button is darkened
    EXPECT_NEAR(cutImage->GetRectTransform()->GetRect().width, 220.0f, 0.5f);
    // The width is measured before scaling, so the scale has to be 1 as well for the cut-out to
    // match the target on screen.
    EXPECT_FLOAT_EQ(cutImage->GetTransform()->GetLocalScale().x, 1.0f);  // shrunk onto the target

    highlighter->StopHighlight();
    Click({480 - 300, 270 + 150});
    // The same point was swallowed while the spotlight was on, so this click also shows that the
    // button itself works.
    EXPECT_EQ(store, 1);  // a stopped spotlight blocks nothing

    // Stopped before its delay ran out, a highlight never comes back.
    highlighter->HighlightUI(storeButton->GetRectTransform(), nullptr, 0.5f);
    app.Frame();
    highlighter->StopHighlight();
    const double stopped = Engine::Time::time();
    while (Engine::Time::time() - stopped < 1.0) app.Frame();
    // Both parts are checked: the dark layer must not be shown and the invisible blocker must not
    // catch clicks.
    EXPECT_FALSE(dark->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(blocker->raycastTarget);
    Click({480 - 300, 270 + 150});
    EXPECT_EQ(store, 2);

    // A target with neither image nor raw image gets the raw-image cut-out, empty.
    RectTransform* bare = MakeRect(canvas, "Bare", {200, -150}, {80, 40});
    highlighter->HighlightUI(bare, nullptr, 0.0f);
    EXPECT_EQ(highlighter->ActiveMask(), rawMask);
    EXPECT_EQ(rawRect->GetGameObject()->GetComponent<RawImage>()->GetTexture(), nullptr);
}

}  // namespace
}  // namespace WidgetTests
