// The helpers that stand on the UI toolkit, the renderer and the desktop:
// rectangle insets, the canvas-group switch, renderer bounds and
// visibility, opening web pages, the screensaver switch and the clipboard.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL2/SDL.h>

#include "core/extensions/EngineExtensions.h"
#include "core/extensions/ExtensionMethods.h"
#include "core/util/DeviceSleepSettings.h"
#include "core/util/StringUtil.h"
#include "core/util/URLHelper.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/SceneFixture.h"
#include "tests/core/TempDir.h"

namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;

// Adds nothing to SceneFixture; it groups these tests and is the base for the fixtures below that
// need a fake opener or a display.
class UIHelpersTest : public SceneFixture {};

TEST_F(UIHelpersTest, InsetsSetOneSideOfAStretchedRectangle) {
    auto* parent = GameObject::Create("Parent")->AddComponent<RectTransform>();
    // The parent is centred on the origin, so it spans -200 to 200 across and -100 to 100 up; the
    // corner values below follow from that.
    parent->SetSizeDelta({400, 200});
    auto* rect = GameObject::Create("Child", parent->GetTransform())->AddComponent<RectTransform>();
    // Stretching comes first, so that the offsets are measured from the parent's edges and act as
    // insets.
    rect->StretchToParent();
    EngineExtensions::SetLeft(rect, 10);
    EngineExtensions::SetRight(rect, 20);
    EngineExtensions::SetTop(rect, 30);
    EngineExtensions::SetBottom(rect, 40);
    // Left and bottom go into the minimum offset as given, while right and top go into the maximum
    // offset negated, because an inset there points back towards the centre.
    EXPECT_EQ(rect->GetOffsetMin(), glm::vec2(10, 40));
    EXPECT_EQ(rect->GetOffsetMax(), glm::vec2(-20, -30));
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    // The left edge is -200 + 10 = -190 and the bottom -100 + 40 = -60; the right edge is 200 - 20
    // = 180 and the top 100 - 30 = 70.
    EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(-190, -60));  // lower left
    EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(180, 70));    // upper right
    EngineExtensions::SetLeft(nullptr, 1);                   // ignored
}

TEST_F(UIHelpersTest, CanvasGroupSetActiveShowsOrHidesTheWholeGroup) {
    auto* group = GameObject::Create("Panel")->AddComponent<Engine::UI::CanvasGroup>();
    // The last argument is the alpha used for the hidden state, so a group can stay faintly
    // visible while it no longer takes input. Left out, as in the last call, it is 0.
    TARN::Util::ExtensionMethods::SetActive(group, false, 0.3f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.3f);
    EXPECT_FALSE(group->GetInteractable());
    EXPECT_FALSE(group->GetBlocksRaycasts());
    TARN::Util::ExtensionMethods::SetActive(group, true);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    EXPECT_TRUE(group->GetInteractable());
    EXPECT_TRUE(group->GetBlocksRaycasts());
    TARN::Util::ExtensionMethods::SetActive(group, false);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
}

TEST_F(UIHelpersTest, BoundsGrowFromTheOriginOverActiveRenderersAndVisibilityReachesInactiveOnes) {
    GameObject* root = GameObject::Create("Root");
    // With no renderers the result is an empty box at the origin.
    EXPECT_EQ(EngineExtensions::GetBounds(root).GetSize(), glm::vec3(0.0f));
    EXPECT_EQ(EngineExtensions::GetBounds(root).center, glm::vec3(0.0f));

    GameObject* cube = GameObject::Create("Cube", root->GetTransform());
    cube->GetTransform()->SetPosition({5, 0, 0});
    auto* renderer = cube->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(Engine::Mesh::CreateCube(2.0f));
    GameObject* hidden = GameObject::Create("Hidden", root->GetTransform());
    // Placed far out on the other side, so that counting this inactive renderer would pull the
    // minimum x to -51.
    hidden->GetTransform()->SetPosition({-50, 0, 0});
    auto* hiddenRenderer = hidden->AddComponent<Engine::MeshRenderer>();
    hiddenRenderer->SetSharedMesh(Engine::Mesh::CreateCube(2.0f));
    hidden->SetActive(false);

    // The cube of side 2 at x = 5 spans 4 to 6. The box starts as a point at the origin and grows
    // to include it, so x runs from 0 to 6 and not from 4.
    const Engine::Bounds b = EngineExtensions::GetBounds(root);
    EXPECT_EQ(b.GetMin(), glm::vec3(0, -1, -1));  // the origin stays inside
    EXPECT_EQ(b.GetMax(), glm::vec3(6, 1, 1));

    // Unlike the bounds, the visibility switch includes the inactive object: both renderers change
    // their enabled flag, while the objects' own active state is not what is checked.
    EngineExtensions::SetVisible(root, false);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(hiddenRenderer->enabled());
    EngineExtensions::SetVisible(root->GetTransform(), true);  // through any component of the object
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(hiddenRenderer->enabled());
}

TEST_F(UIHelpersTest, CenterToParentSetsMinusTheMeshCentresDepth) {
    auto mesh = std::make_shared<Engine::Mesh>();
    // The depths run from 2 to 4, so the centre of the bounds is at 3; an average over the
    // vertices would give about 3.33 instead.
    mesh->SetVertices({{0, 0, 2}, {1, 0, 4}, {0, 1, 4}});
    mesh->SetIndices({0, 1, 2});
    auto* holder = GameObject::Create("Holder")->AddComponent<Engine::MeshRenderer>();
    holder->GetTransform()->SetLocalPosition({7, 7, 7});
    holder->SetSharedMesh(mesh);
    EngineExtensions::CenterToParent(holder);
    // The old position (7, 7, 7) is replaced, not shifted. Only depth is compensated: the mesh
    // centre is also at 0.5 in x and y, yet both come out as 0.
    EXPECT_EQ(holder->GetTransform()->GetLocalPosition(), glm::vec3(0, 0, -3));
}

// A stand-in for the desktop's opener that writes each argument it gets on
// a line of its own, so the test sees exactly what was started.
class OpenURLTest : public UIHelpersTest {
protected:
    void SetUp() override {
        UIHelpersTest::SetUp();
        std::filesystem::create_directories(folder.Path() / "bin");
        const auto script = folder.Path() / "bin" / "xdg-open";
        // The path of the record file is written into the script, and each argument is printed
        // unchanged on its own line. The stream is a temporary that closes at the end of the
        // statement, so the script is complete before anything can start it.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" << record.string()
                              << "\"; done\n";
        // Owner rights include execution, without which the script could not be started by name.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        previousPath = path ? path : "";
        // The script's folder goes in front so that this opener is found before an installed one;
        // the rest of the path stays usable.
        setenv("PATH", ((folder.Path() / "bin").string() + ":" + previousPath).c_str(), 1);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the old path is put back for the tests
        // that follow.
        setenv("PATH", previousPath.c_str(), 1);
        UIHelpersTest::TearDown();
    }
    // What the opener was given, waiting for it to finish writing.
    std::string Recorded(std::size_t lines) {
        std::string text;
        // The opener runs as a separate process, so the file is polled until it holds the wanted
        // number of lines. After 200 tries of 10 ms, about two seconds, whatever is there is
        // returned and the caller's comparison fails.
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(record);
            std::stringstream s;
            s << in.rdbuf();
            text = s.str();
            if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) break;
            SDL_Delay(10);
        }
        return text;
    }

    CoreTests::TempDir folder;
    // Initialised from folder, so it must stay declared after it.
    std::filesystem::path record = folder.Path() / "opened.txt";
    std::string previousPath;
};

TEST_F(OpenURLTest, WebAddressesReachTheOpenerAsOneArgumentAndAnythingElseIsRefused) {
    // Holds characters a shell would act on, such as a semicolon, an ampersand, a command
    // substitution, a quote and a pipe. Reading it back unchanged on one line shows that it was
    // passed as a single argument and not interpreted.
    const std::string tricky = "https://example.org/a?b=1;touch%20x&c=$(id)'|cat";
    EXPECT_TRUE(URLHelper::OpenURL(tricky));
    // The scheme is matched without regard to case, and the address is handed on with its original
    // spelling.
    EXPECT_TRUE(URLHelper::OpenURL("HTTP://example.org"));
    EXPECT_EQ(Recorded(2), tricky + "\nHTTP://example.org\n");

    // Covers other schemes, a leading dash, a missing host, a space, a line break, an empty string
    // and a missing scheme.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "qel-tarn://signin", "-https://x.org",
                                "https://", "https://exa mple.org", "https://example.org/\nsecond", "", "example.org"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(URLHelper::OpenURL(refused));
    }
    // One error line for each of the nine refused strings.
    EXPECT_EQ(CountLog(Engine::LogType::Error, "only http and https addresses are opened"), 9u);
    EXPECT_EQ(Recorded(2), tricky + "\nHTTP://example.org\n");  // nothing else was started
}

// The screensaver switch and the clipboard need SDL's video part.
class DesktopTest : public UIHelpersTest {
protected:
    void SetUp() override {
        UIHelpersTest::SetUp();
        // The skip returns from SetUp, so without a display SDL's video part is not started here
        // and the test body does not run.
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        UIHelpersTest::TearDown();
    }
};

TEST_F(DesktopTest, SleepSwitchAndClipboardGoThroughSDL) {
    TARN::Util::DeviceSleepSettings::SetSleepAllowed(false);
    // Asks SDL directly as well as the helper, which shows that the switch reaches SDL and is not
    // just remembered by the helper.
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    EXPECT_FALSE(TARN::Util::DeviceSleepSettings::IsSleepAllowed());
    TARN::Util::DeviceSleepSettings::SetSleepAllowed(true);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    ASSERT_TRUE(QEL::Core::Util::StringUtil::CopyStringToClipboard("support@example.org"));
    // SDL returns a newly allocated copy that the caller must release with SDL_free.
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "support@example.org");
    SDL_free(text);
}

}  // namespace
