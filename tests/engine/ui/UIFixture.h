#pragma once
// A headless Application with one loaded scene and a 1280 x 720 screen, and
// helpers that build canvases and elements the way templates do.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UI.h"
#include "tests/support/LogCapture.h"

namespace UITests {

using namespace Engine::UI;
using Engine::Color;
using Engine::GameObject;

inline Engine::ApplicationSettings HeadlessSettings() {
    Engine::ApplicationSettings s;
    s.batchmode = true;
    s.firstScene = -1;
    return s;
}

class UITest : public ::testing::Test {
protected:
    explicit UITest(Engine::ApplicationSettings settings = HeadlessSettings()) : app(settings) {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        app.Startup();
        Engine::SceneManager::CreateScene("UI");
        UIScreen::SetHeadlessSize({1280, 720});
        RegisterUIComponentTypes();
    }
    ~UITest() override { Engine::Log::SetConsoleLevel(Engine::LogType::Info); }

    // A root overlay canvas (with a scaler when reference is non-zero).
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, glm::vec2 reference = {0, 0}) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        if (reference.x > 0) {
            auto* scaler = go->AddComponent<CanvasScaler>();
            scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
            scaler->referenceResolution = reference;
            scaler->matchWidthOrHeight = 0.0f;
        }
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // A child with a rectangle: fixed size at `position` from the parent's
    // centre, or stretched over the parent when size is zero.
    static RectTransform* MakeRect(Engine::Component* parent, const std::string& name, glm::vec2 position = {0, 0},
                                   glm::vec2 size = {0, 0}) {
        GameObject* go = GameObject::Create(name, parent->GetTransform());
        auto* rect = go->AddComponent<RectTransform>();
        if (size == glm::vec2(0.0f)) {
            rect->StretchToParent();
        } else {
            rect->SetAnchoredPosition(position);
            rect->SetSizeDelta(size);
        }
        return rect;
    }

    static Image* MakeImage(Engine::Component* parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                            Color color = Color::white()) {
        RectTransform* rect = MakeRect(parent, name, position, size);
        auto* image = rect->GetGameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // A solid-colour sprite of w x h pixels with equal borders.
    static std::shared_ptr<Sprite> SolidSprite(int w, int h, float border = 0.0f, Color fill = Color::white()) {
        return Sprite::Create(std::make_shared<Engine::Texture2D>(w, h, fill), 100.0f, glm::vec4(border));
    }

    // One frame's canvas pass and batches, without drawing.
    const UIDrawList& Build() {
        UISystem::Get().BuildDrawList();
        return UISystem::Get().GetLastDrawList();
    }

    Engine::Application app;
    TestSupport::LogCapture log;
};

}  // namespace UITests
