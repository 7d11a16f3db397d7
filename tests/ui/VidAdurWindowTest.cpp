// The VurAvur panel in a real window under Xvfb: the display template with
// a live avatar, two skill cards and the genome rows, saved as
// vidadur_display.png in the working directory. The figure is spun with
// real SDL drag events and must look different afterwards.
#include <filesystem>

#include <SDL2/SDL.h>

#include "characters/look/VidAdurAvatar.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/interaction/EventSystem.h"
#include "localization/LocalizationTypes.h"
#include "tests/ui/AvatarFixture.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/WidgetTypes.h"
#include "engine/ui/interaction/UIControlTypes.h"
#include "ui/vidadur/VidAdurDisplay.h"
#include "ui/vidadur/VidAdurList.h"
#include "tests/support/PointerEvents.h"

namespace WidgetTests {
namespace {

using namespace TARN::UI::Components;

// The base constructor has already started the application when SetUp opens the window. The window
// is closed in TearDown, while the application in the base class is still alive.
class VidAdurWindowTest : public WidgetTest {
protected:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 640;

    static Engine::ApplicationSettings Windowed() {
        Engine::ApplicationSettings s = HeadlessSettings();
        s.batchmode = false;
        return s;
    }
    VidAdurWindowTest() : WidgetTest(Windowed()) {}

    void SetUp() override {
        // A skip leaves SetUp at once and the test body does not run, but gtest still calls
        // TearDown, so TearDown has to cope with a null render.
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Engine::WindowSettings w;
        w.width = kWidth;
        w.height = kHeight;
        render = Engine::RenderSystem::Create(w);
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
        EventSystem::AttachTo(*render);
        EventSystem::EnsureExists();
        Engine::UI::RegisterUIControlTypes();
        TARN::UI::RegisterWidgetTypes();
        TARN::Localization::RegisterLocalizationTypes();
        PrepareAvatarBuilding();
        SetTwoTeams();
        for (const char* id : {"offense_01", "teamwork_03"}) {
            auto skill = std::make_shared<TARN::SkillResult>();
            skill->id = id;
            // The first letter of the id picks the name: offense_01 gives Finisher with
            // Icon_Finisher, teamwork_03 gives Captain with Icon_Captain.
            skill->displayName = id[0] == 'o' ? "Finisher" : "Captain";
            skill->iconName = std::string("Icon_") + skill->displayName;
            TARN::GlobalData::Skills.push_back(skill);
        }
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        ClearTeams();
        // Teams and skills are global data and would otherwise still be there for the next test.
        TARN::GlobalData::Skills.clear();
        render.reset();
    }

    void Push(Uint32 type, glm::vec2 at) { TestSupport::PushMouseAtScreenPoint(type, at, kHeight); }
    Engine::CapturedImage Draw() {
        app.Frame();
        render->DrawFrame();
        // The pixels are read before Present, because OpenGL leaves the back buffer undefined
        // after a swap.
        Engine::CapturedImage image = Engine::ScreenCapture::ReadScreen();
        render->Present();
        return image;
    }
    static Color At(const Engine::CapturedImage& image, glm::vec2 p) {
        // Points count y from the bottom, image rows from the top: with 640 rows, y 300 is row
        // 339. A y of 640 would give row -1, so points must stay below the height.
        return image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
    }
    // Pixels of the area that differ from its corner colour (the backdrop).
    static int Figure(const Engine::CapturedImage& image, glm::vec2 from, glm::vec2 to) {
        int n = 0;
        // Steps of 2 look at one pixel in four, and the result counts those samples. The area
        // 140..420 by 120..520 gives 140 x 200 = 28000 of them, so the 800 asked for below is just
        // under 3 %.
        for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); y += 2)
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); x += 2) {
                // The backdrop is read again from the left edge of each row, so vertical shading
                // does not count as figure. That edge must itself stay clear of the figure.
                const Color c = At(image, {x, y}), back = At(image, {from.x, y});
                if (std::abs(c.r - back.r) + std::abs(c.g - back.g) + std::abs(c.b - back.b) > 0.15f) ++n;
            }
        return n;
    }

    std::unique_ptr<Engine::RenderSystem> render;
    Canvas* canvas = nullptr;
};

// Canvas centre (480, 320); the portrait spans x 120..440, y 80..560.
TEST_F(VidAdurWindowTest, TheDisplayShowsALiveFigureItsSkillsAndItsGenomeAndTurnsWhenDragged) {
    Engine::Log::SetConsoleLevel(Engine::LogType::Error);
    const GameObject* stored = Engine::Resources::LoadTemplate("UI/VidAdur/VidAdurDisplay");
    ASSERT_NE(stored, nullptr);
    GameObject* panel = Engine::Instantiate(stored, canvas->GetTransform());
    auto* display = panel->GetComponent<VidAdurDisplay>();
    ASSERT_NE(display, nullptr);
    display->Set(TARN::GlobalData::LocalUserProfile->team[0]);
    ASSERT_NE(display->portrait->Avatar(), nullptr) << "the UI rig could not be built";
    for (int i = 0; i < 10; ++i) Draw();
    const Engine::CapturedImage before = Draw();
    Engine::ScreenCapture::WritePNG((std::filesystem::current_path() / "vidadur_display.png").string(), before);

    // The figure stands in the portrait's middle, over its backdrop.
    EXPECT_GT(Figure(before, {140, 120}, {420, 520}), 800) << "no figure in the portrait";
    // The first genome row (stamina 0.7 -> 7 of 10) is lit to 70 % of its track.
    const glm::vec2 trackLeft{480 + 180 + 68 - 70, 320 - 128 + 100};
    // The track starts at (658, 292). Lit at x 748 and dark at x 763 puts the end of the fill
    // between 90 and 105 pixels along it.
    EXPECT_GT(At(before, trackLeft + glm::vec2(90, 0)).g, 0.6f);
    EXPECT_LT(At(before, trackLeft + glm::vec2(105, 0)).g, 0.3f);
    // The first skill's card shows its icon (the shot skill's red).
    const Color icon = At(before, {480 + 180 - 104 + 30, 320 + 128 + 28 - 30});
    EXPECT_GT(icon.r, icon.b);

    // A drag to the right across the portrait turns the figure.
    const float yaw = glm::eulerAngles(display->portrait->_renderContainer->GetChild(0)->GetLocalRotation()).y;
    // The pointer moves to the start before the press, and a frame runs so that the press is
    // handled apart from the movement.
    Push(SDL_MOUSEMOTION, {280, 300});
    Push(SDL_MOUSEBUTTONDOWN, {280, 300});
    app.Frame();
    // Eight moves from x 290 to 395, one per frame, then the release at 400: 120 pixels from the
    // press in all.
    for (int x = 290; x <= 400; x += 15) {
        Push(SDL_MOUSEMOTION, {static_cast<float>(x), 300});
        app.Frame();
    }
    Push(SDL_MOUSEBUTTONUP, {400, 300});
    for (int i = 0; i < 30; ++i) app.Frame();
    // Reads the same child 0 as before the drag. glm gives this angle within a quarter turn either
    // side of zero, so it tells that the rotation changed, not how far.
    const float turned = glm::eulerAngles(display->portrait->_renderContainer->GetChild(0)->GetLocalRotation()).y;
    EXPECT_NE(turned, yaw);
    const Engine::CapturedImage after = Draw();
    Engine::ScreenCapture::WritePNG((std::filesystem::current_path() / "vidadur_display_turned.png").string(), after);
    int changed = 0;
    // Compares 100 x 70 = 7000 points, so 50 is about 0.7 % of them. The angle alone would not
    // show that the portrait was drawn again.
    for (int y = 120; y < 520; y += 4)
        for (int x = 140; x < 420; x += 4) {
            const Color a = At(before, {x, y}), b = At(after, {x, y});
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f) ++changed;
        }
    EXPECT_GT(changed, 50) << "the live portrait did not change after the drag";
}

// A list of four rows from the row template; each portrait is one picture,
// taken by the routine the row hands out. Saved as vidadur_list.png.
TEST_F(VidAdurWindowTest, ListRowsShowOnePicturePortraitsAndTheInTeamTag) {
    Engine::Log::SetConsoleLevel(Engine::LogType::Error);
    const GameObject* stored = Engine::Resources::LoadTemplate("UI/VidAdur/VidAdurListItem");
    ASSERT_NE(stored, nullptr);
    RectTransform* container = MakeRect(canvas, "Rows", {0, 0}, {920, 300});
    auto* layout = container->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(16);
    layout->SetChildAlignment(ChildAlignment::MiddleCenter);
    // Neither size is controlled by the layout, so the rows keep the size stored in their
    // template.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    GameObject* rowTemplate = Engine::Instantiate(stored, canvas->GetTransform());
    // This copy is the pattern the list makes its rows from and must not be drawn itself.
    rowTemplate->SetActive(false);
    GameObject* listGo = MakeInactive(canvas, "List");
    auto* list = listGo->AddComponent<VidAdurList>();
    list->listItem = rowTemplate->GetComponent<VidAdurListItem>();
    list->targetContainer = container;
    listGo->SetActive(true);

    const auto& team = TARN::GlobalData::LocalUserProfile->team;
    for (std::size_t i = 0; i < team.size(); ++i) {
        VidAdurListItem* row = list->AddNewListItem(team[i]);
        ASSERT_NE(row, nullptr);
        row->SetInTeam(i < 2);
        row->SetInUse(i == 0);
        row->StartCoroutine(row->UpdatePortrait());
    }
    // The portraits are taken by coroutines, which need frames to run before the picture is read.
    for (int i = 0; i < 4; ++i) Draw();
    const Engine::CapturedImage image = Draw();
    Engine::ScreenCapture::WritePNG((std::filesystem::current_path() / "vidadur_list.png").string(), image);

    // Stops here on a wrong count, since the loop below indexes four items.
    ASSERT_EQ(list->items().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        VidAdurListItem* row = list->items()[i];
        SCOPED_TRACE(i);
        ASSERT_NE(row->avatarView->Avatar(), nullptr);
        EXPECT_FALSE(row->avatarView->Avatar()->GetGameObject()->ActiveInHierarchy()) << "one picture, no figure kept";
        EXPECT_EQ(row->inTeamText->IsEnabled(), i < 2);
        // The portrait's picture holds a figure: count the texture's opaque pixels.
        const auto pixels = row->avatarView->RenderTexture()->ReadPixels();
        int figure = 0;
        // Four bytes per pixel with alpha last, so the walk starts at byte 3. A 100 x 100 texture
        // has 40000 bytes and needs more than 40000 / 4 / 20 = 500 opaque pixels, 5 % of the
        // picture.
        for (std::size_t p = 3; p < pixels.size(); p += 4) figure += pixels[p] > 128;
        EXPECT_GT(figure, static_cast<int>(pixels.size() / 4 / 20));
    }
}

}  // namespace
}  // namespace WidgetTests
