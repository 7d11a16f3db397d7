/*
 * Opens a real window for one test, draws into it and hands the pixels back for comparison.
 * SetUp() creates the application, then the scene, then the renderer; MakeCamera(), MakeCube() and
 * Unlit() fill the scene, and DrawAndRead() turns it into an image. Near() and ColorNear() judge
 * single colours of that image. TearDown() also runs after a skipped SetUp(), so it has to cope
 * with a renderer or application that was not created.
 */
#pragma once
// A windowed Application with one loaded scene and a small window, plus
// helpers to build a scene and read back what was drawn. Tests using it skip
// when no display is reachable (run them under xvfb-run).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "tests/support/LogCapture.h"

namespace RenderTests {

inline Engine::ApplicationSettings WindowedSettings() {
    // With batchmode on, RenderSystem::Create returns null, so these tests need it off.
    Engine::ApplicationSettings s;
    s.batchmode = false;
    s.firstScene = -1;
    return s;
}

// Channels within 0.1 of each other (colours pass through 8-bit buffers).
inline bool Near(Engine::Color a, Engine::Color b, float tolerance = 0.1f) {
    // Alpha is not compared, so two colours that differ only there count as equal.
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

// Returns an AssertionResult and not a bool, so that a failing EXPECT_TRUE prints both colours.
inline ::testing::AssertionResult ColorNear(Engine::Color got, Engine::Color want) {
    if (Near(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

constexpr Engine::Color kBackground{0.1f, 0.1f, 0.1f, 1.0f};
constexpr Engine::Color kRed{1, 0, 0, 1};
constexpr Engine::Color kGreen{0, 1, 0, 1};
constexpr Engine::Color kBlue{0, 0, 1, 1};

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        // Checked before anything is built. GTEST_SKIP returns from SetUp and keeps the test body
        // from running.
        if (!Engine::Window::IsDisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        app = std::make_unique<Engine::Application>(WindowedSettings());
        app->Startup();
        Engine::SceneManager::CreateScene("Render");
        Engine::WindowSettings w;
        w.width = kWidth;
        w.height = kHeight;
        render = Engine::RenderSystem::Create(w);
        // A display can exist without a usable context. The application is already running here,
        // and TearDown releases it.
        if (!render) GTEST_SKIP() << "no OpenGL 3.3 core context";
    }
    void TearDown() override {
        // Released in the reverse of the creation order: the renderer goes while the application
        // still exists.
        render.reset();
        app.reset();
        Engine::Log::SetConsoleLevel(Engine::LogType::Info);
    }

    // A camera at (0, 0, -5) looking along +z at the origin.
    Engine::Camera* MakeCamera(std::uint32_t mask = 0xFFFFFFFFu, Engine::Color background = kBackground) {
        auto* go = Engine::GameObject::Create("Camera");
        // The rotation is left alone. A default cube of size 2 at the origin has its front face at
        // z = -1, 4 units from this camera.
        go->GetTransform()->SetPosition({0, 0, -5});
        auto* camera = go->AddComponent<Engine::Camera>();
        camera->cullingMask = mask;
        camera->backgroundColor = background;
        return camera;
    }

    Engine::MeshRenderer* MakeCube(std::shared_ptr<Engine::Material> material, glm::vec3 position = {0, 0, 0},
                                   int layer = 0, float size = 2.0f) {
        auto* go = Engine::GameObject::Create("Cube");
        go->SetLayer(layer);
        go->GetTransform()->SetPosition(position);
        auto* r = go->AddComponent<Engine::MeshRenderer>();
        r->SetSharedMesh(Engine::Mesh::CreateCube(size));
        r->SetSharedMaterial(std::move(material));
        return r;
    }

    static std::shared_ptr<Engine::Material> Unlit(Engine::Color c) {
        // Each call makes a new material, so changing one does not recolour cubes made with
        // another call.
        auto m = std::make_shared<Engine::Material>("Unlit");
        m->SetMainColor(c);
        return m;
    }

    // Draws one frame and reads it back before the swap.
    Engine::CapturedImage DrawAndRead() {
        render->DrawFrame();
        // After the swap the back buffer's contents are no longer defined, so reading must come
        // before Present().
        Engine::CapturedImage image = Engine::ScreenCapture::ReadScreen();
        render->Present();
        return image;
    }

    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::RenderSystem> render;
    TestSupport::LogCapture log;
};

}  // namespace RenderTests
