// The camera of camera canvases: found by its tag, else made, and always
// set to see only the UI layer from depth -1.
#include "engine/kernel/World.h"
#include "engine/render/Camera.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

using UICameraTest = UITest;

TEST_F(UICameraTest, MadeWhenMissingAndFoundByTagOtherwise) {
    Engine::Camera* made = UICamera::FindOrCreate();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject()->GetName(), "UICamera");
    EXPECT_TRUE(made->CompareTag("UICamera"));
    EXPECT_EQ(made->clearFlags, Engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(made->backgroundColor, (Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(made->cullingMask, 1u << 5);
    EXPECT_FLOAT_EQ(made->depth, -1.0f);
    EXPECT_EQ(UICamera::FindOrCreate(), made);  // no second one

    // A scene's own tagged camera is taken as it is, and set to the UI's needs.
    Engine::DestroyImmediate(made->GetGameObject());
    auto* own = GameObject::Create("SceneUICamera");
    own->SetTag("UICamera");
    auto* camera = own->AddComponent<Engine::Camera>();
    camera->backgroundColor = {1, 0, 0, 1};
    EXPECT_EQ(UICamera::FindOrCreate(), camera);
    EXPECT_EQ(camera->backgroundColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(camera->cullingMask, 1u << 5);
    EXPECT_FLOAT_EQ(camera->depth, -1.0f);
}

}  // namespace
}  // namespace UITests
