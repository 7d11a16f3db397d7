/*
 * Starts an application for each test, gives it an active scene and registers the UI component
 * types before the test body builds anything. A derived fixture can pass its own settings to the
 * constructor, for example to open a window. The building helpers rest on one another: buttons and
 * toggles start from MakeImage, which starts from MakeRect. Tests then step the application
 * through Frames or Seconds, and the destructor puts the global time scale and log level back.
 */
#pragma once
// A headless application stepping 0.02 s per frame with one scene and a
// 1280 x 720 screen, and helpers that build canvases, images and buttons the
// way the screen templates do. Objects are built inactive and switched on
// once their fields are set, as a template instantiates them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UI.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/Toggle.h"
#include "tests/support/LogCapture.h"

namespace WidgetTests {

using namespace Engine::UI;
using Engine::Color;
using Engine::GameObject;

inline Engine::ApplicationSettings HeadlessSettings() {
    Engine::ApplicationSettings s;
    s.batchmode = true;
    s.firstScene = -1;
    s.fixedDeltaTime = 0.02;
    return s;
}

class WidgetTest : public ::testing::Test {
protected:
    // Has to equal fixedDeltaTime above, since Seconds divides by it to get a frame count: 0.5 s
    // is 25 frames.
    static constexpr double kFrame = 0.02;

    // Members are built before this body runs, so the log capture already exists when Startup is
    // called.
    explicit WidgetTest(Engine::ApplicationSettings settings = HeadlessSettings()) : app(settings) {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        app.Startup();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("UI"));
        UIScreen::SetHeadlessSize({1280, 720});
        RegisterUIComponentTypes();
    }
    ~WidgetTest() override {
        // The time scale and the log level are global and outlive the fixture.
        Engine::Time::SetTimeScale(1.0);
        Engine::Log::SetConsoleLevel(Engine::LogType::Info);
    }

    Canvas* MakeCanvas(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        return go->AddComponent<Canvas>();
    }
    static RectTransform* MakeRect(Engine::Component* parent, const std::string& name,
                                   glm::vec2 position = {0, 0}, glm::vec2 size = {0, 0}) {
        GameObject* go = GameObject::Create(name, parent->GetTransform());
        auto* rect = go->AddComponent<RectTransform>();
        // A size of exactly zero means fill the parent, and the position is then ignored. {0, 40}
        // still counts as a fixed size.
        if (size == glm::vec2(0.0f)) {
            rect->StretchToParent();
        } else {
            rect->SetAnchoredPosition(position);
            rect->SetSizeDelta(size);
        }
        return rect;
    }
    static Image* MakeImage(Engine::Component* parent, const std::string& name, glm::vec2 position,
                            glm::vec2 size, Color color = Color::white()) {
        auto* image = MakeRect(parent, name, position, size)->GetGameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    static Button* MakeButton(Engine::Component* parent, const std::string& name, glm::vec2 position,
                              glm::vec2 size, Color color = Color{0.3f, 0.5f, 0.9f, 1}) {
        Image* image = MakeImage(parent, name, position, size, color);
        auto* button = image->GetGameObject()->AddComponent<Button>();
        // Tests cast targetGraphic back to Image, which holds because it is set to one here.
        button->targetGraphic = image;
        return button;
    }
    static Toggle* MakeToggle(Engine::Component* parent, const std::string& name) {
        Image* image = MakeImage(parent, name, {0, 0}, {40, 40});
        auto* toggle = image->GetGameObject()->AddComponent<Toggle>();
        toggle->targetGraphic = image;
        return toggle;
    }
    // An inactive child object, to be given components and fields first.
    static GameObject* MakeInactive(Engine::Component* parent, const std::string& name) {
        // Unlike MakeRect, this accepts a null parent and then creates the object without one.
        GameObject* go = GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
        go->SetActive(false);
        // The rect keeps its default placement, so the caller sets size and position where they
        // matter.
        go->AddComponent<RectTransform>();
        return go;
    }
    static std::shared_ptr<Sprite> SolidSprite(Color fill) {
        return Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4, fill));
    }

    void Frames(int n) { app.RunFrames(n); }
    // Frames for at least `seconds` of game time.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    Engine::Application app;
    TestSupport::LogCapture log;
};

}  // namespace WidgetTests
