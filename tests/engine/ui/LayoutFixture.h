#pragma once
// A headless application with one scene, and helpers to build rectangles
// and read where a child ended up, measured from its parent's top-left
// corner (the way layout groups place children).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace UITests {

struct Placement {
    float left, top, width, height;
};

inline Placement PlacementInParent(Engine::UI::RectTransform* child) {
    Engine::UI::RectTransform* parent = child->GetParentRect();
    const Engine::UI::Rect p = parent->GetRect();
    const Engine::UI::Rect r = child->GetRect();
    const glm::vec3 at = child->GetTransform()->GetLocalPosition();
    return {at.x + r.x - p.x, p.yMax() - (at.y + r.yMax()), r.width, r.height};
}

class HeadlessUITest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
        Engine::ApplicationSettings s;
        s.firstScene = -1;
        app = std::make_unique<Engine::Application>(s);
        app->Startup();
        Engine::SceneManager::CreateScene("UI");
    }
    void TearDown() override {
        app.reset();
        Engine::Log::SetConsoleLevel(Engine::LogType::Info);
    }

    // A rectangle of `size` centred on its parent's centre (or a root).
    static Engine::UI::RectTransform* MakeRect(const std::string& name, glm::vec2 size,
                                               Engine::UI::RectTransform* parent = nullptr) {
        auto* go = Engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
        auto* rect = go->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }

    std::unique_ptr<Engine::Application> app;
};

}  // namespace UITests
