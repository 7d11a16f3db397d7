/*
 * Tests how the match chooses, blends and moves its cameras. CamerasSystem turns a requested index
 * into one active camera, and CameraDirector blends its own transform towards the camera enabled
 * last, using defaultBlendTime. The height and arena framing parts adjust a camera's state before
 * it is used, while TimeControl changes the game's speed. Scenes are built by hand with fixed
 * positions and stepped frame by frame, so that expected places can be worked out in advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/World.h"
#include "match/cameras/CameraDirector.h"
#include "match/cameras/CamerasSystem.h"
#include "match/cameras/TARNCameraArenaFraming.h"
#include "match/cameras/TARNCameraHeightExt.h"
#include "match/cameras/TimeControl.h"
#include "match/cameras/VirtualCamera.h"
#include "tests/core/SceneFixture.h"

namespace {

using TARN::Cameras::Camera_Auto;
using TARN::Cameras::CameraDirector;
using TARN::Cameras::CamerasSystem;
using TARN::Cameras::CameraStage;
using TARN::Cameras::CameraState;
using TARN::Cameras::TARNCameraArenaFraming;
using TARN::Cameras::TARNCameraHeightExt;
using TARN::Cameras::TimeControl;
using TARN::Cameras::VirtualCamera;

class CamerasTest : public SceneFixture {
protected:
    void TearDown() override {
        // The time scale is global and some tests raise it to 3, so it goes back to normal before
        // the next test measures time in frames.
        Engine::Time::SetTimeScale(1.0);
        SceneFixture::TearDown();
    }

    // Both components are added before the active state is set, so a camera made inactive is
    // complete when the system later switches it on.
    VirtualCamera* MakeVirtualCamera(const std::string& name, const glm::vec3& position, bool active = true) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        auto* camera = go->AddComponent<VirtualCamera>();
        go->AddComponent<Camera_Auto>();
        go->SetActive(active);
        return camera;
    }

    // A system with six cameras (all off) and a kick-off camera, on a screen
    // of the given shape.
    CamerasSystem* MakeSystem(bool widescreen) {
        Engine::GameObject* go = Engine::GameObject::Create("Cameras");
        auto* system = go->AddComponent<CamerasSystem>();
        system->brain = Engine::GameObject::Create("Main Camera")->AddComponent<CameraDirector>();
        for (int i = 0; i < 6; ++i) {
            // Camera i stands at x = 10 * i and starts switched off, so a camera found on was
            // turned on by the system.
            VirtualCamera* camera =
                MakeVirtualCamera("Camera" + std::to_string(i), glm::vec3(10.0f * i, 5, 0), false);
            system->cameras.emplace_back(camera->GetComponent<Camera_Auto>());
        }
        system->_kickOffCamera = MakeVirtualCamera("KickOff", glm::vec3(0, 20, 0), false)->GetGameObject();
        // Set by hand, which makes the tests independent of the real screen's shape.
        system->_isWidescreen = widescreen;
        return system;
    }

    static bool IsOn(CamerasSystem* system, int index) {
        return system->cameras[static_cast<std::size_t>(index)]->GetGameObject()->ActiveSelf();
    }
};

TEST_F(CamerasTest, ScreenShapeDecidesWidescreen) {
    // The shape is judged by height over width: 1080 / 2408 is about 0.45 and counts as wide,
    // while 768 / 1024 = 0.75 does not.
    EXPECT_TRUE(CamerasSystem::IsWidescreen(2408, 1080));
    EXPECT_FALSE(CamerasSystem::IsWidescreen(1024, 768));  // 4:3 landscape, 0.75
}

// A tall screen replaces camera 2 with camera 4 before the request is compared with the selected
// one. Asking for 2 while 4 is shown therefore changes nothing, just like asking for the present
// camera or for an index outside the list.
TEST_F(CamerasTest, GoToCameraSwitchesOrChangesNothing) {
    struct Case {
        const char* name;
        bool widescreen;
        int selected;  // before
        int index;
        int expected;  // selected after
        bool blendSet;
    };
    const Case cases[] = {
        {"wide screen keeps camera 2", true, 0, 2, 2, true},
        {"tall screen shows camera 4 for 2", false, 0, 2, 4, true},
        {"the selected one again", true, 3, 3, 3, false},
        {"tall screen, 4 already shown", false, 4, 2, 4, false},
        {"negative", true, 3, -1, 3, false},
        {"beyond the list", true, 3, 6, 3, false},
    };
    for (const Case& c : cases) {
        CamerasSystem* system = MakeSystem(c.widescreen);
        system->_selectedIndex = c.selected;
        // A marker that differs from the 2.0 a real switch sets, so an unchanged value proves that
        // the request was ignored.
        system->brain->defaultBlendTime = 0.5f;
        system->GoToCamera(c.index);
        EXPECT_EQ(system->_selectedIndex, c.expected) << c.name;
        EXPECT_FLOAT_EQ(system->brain->defaultBlendTime, c.blendSet ? 2.0f : 0.5f) << c.name;
        if (c.blendSet) {
            EXPECT_TRUE(IsOn(system, c.expected)) << c.name;
            EXPECT_FALSE(IsOn(system, c.selected)) << c.name;
        }
        // Switches the old system off, since the next case creates its own in the same scene.
        system->GetGameObject()->SetActive(false);
    }
}

// The hold is measured in game time, so at three times the speed it takes a third of the frames.
// Measuring in frames * kFrame * scale lets both speeds share the same expected 4 seconds.
TEST_F(CamerasTest, KickOffHoldsForFourSecondsOfGameTime) {
    for (double scale : {1.0, 3.0}) {
        CamerasSystem* system = MakeSystem(true);
        Engine::Time::SetTimeScale(scale);
        system->SetKickOffCamera();
        EXPECT_FALSE(CamerasSystem::kickOffCameraFinished);
        // A blend time of 0 makes the kick-off view a cut; the way back to camera 2 is blended
        // over 2 seconds.
        EXPECT_FLOAT_EQ(system->brain->defaultBlendTime, 0.0f);
        EXPECT_TRUE(system->_kickOffCamera->ActiveSelf());
        int frames = 0;
        // The limit of 1000 frames ends the test if the flag is never set.
        while (!CamerasSystem::kickOffCameraFinished && frames < 1000) {
            Frames(1);
            ++frames;
            if (frames * kFrame * scale > 1.1) {  // back on the match camera, blending
                EXPECT_TRUE(IsOn(system, 2)) << scale;
                EXPECT_FLOAT_EQ(system->brain->defaultBlendTime, 2.0f) << scale;
            }
        }
        // Time moves in steps of kFrame * scale, so the end can only be met to within a step or
        // so; the tolerance grows with the scale for that reason.
        EXPECT_NEAR(frames * kFrame * scale, 4.0, 2 * kFrame * scale) << scale;
        EXPECT_EQ(system->_selectedIndex, 2);
        system->GetGameObject()->SetActive(false);
    }
}

TEST_F(CamerasTest, DirectorBlendsToTheCameraEnabledLast) {
    auto* director = Engine::GameObject::Create("Main Camera")->AddComponent<CameraDirector>();
    director->defaultBlendTime = 2.0f;
    MakeVirtualCamera("A", glm::vec3(0, 10, 0));
    Frames(1);
    EXPECT_NEAR(director->GetTransform()->GetPosition().x, 0.0f, 1e-4f);

    VirtualCamera* b = MakeVirtualCamera("B", glm::vec3(10, 10, 0));  // equal priority, enabled last
    Frames(1);
    EXPECT_EQ(director->LiveCamera(), b);
    EXPECT_TRUE(director->IsBlending());
    // Together with the frame above this makes 50 frames. The easing is symmetric, so half the
    // time is also half the way: x = 5 between 0 and 10.
    Frames(49);  // 1 s of the 2 s blend: eased, half way
    EXPECT_NEAR(director->GetTransform()->GetPosition().x, 5.0f, 0.1f);
    // 110 frames in total, 2.2 s, which is past the end of the blend.
    Frames(60);
    EXPECT_FALSE(director->IsBlending());
    EXPECT_NEAR(director->GetTransform()->GetPosition().x, 10.0f, 1e-4f);

    // Must be set before B is switched off, because the switch back to A takes the blend time in
    // force at that moment. One frame is then enough to be at A.
    director->defaultBlendTime = 0.0f;  // a cut
    b->GetGameObject()->SetActive(false);
    Frames(1);
    EXPECT_NEAR(director->GetTransform()->GetPosition().x, 0.0f, 1e-4f);
}

TEST_F(CamerasTest, HeightExtensionOffsetsOnlyBeyondMinZAndWithinExtents) {
    VirtualCamera* camera = MakeVirtualCamera("Rig", glm::vec3(0, 10, 0));
    auto* ext = camera->GetGameObject()->AddComponent<TARNCameraHeightExt>();
    Engine::GameObject* ball = Engine::GameObject::Create("Ball");
    ext->target = ball->GetTransform();
    ext->axisMultipliers = {0.1f, 0.5f, 0.2f};
    ext->maxExtents = {1.0f, 3.0f, 2.0f};

    // Puts the ball at a depth and returns the offset once the smoothing has settled, after 200
    // calls of 0.02 s or 4 s. The smoothing lives in the extension, so each call continues from
    // the last.
    const auto settle = [&](float ballZ) {
        ball->GetTransform()->SetPosition({0, 0, ballZ});
        CameraState state;
        for (int i = 0; i < 200; ++i) {
            // The state starts afresh on every pass because the callback adds its offset to
            // rawPosition; reusing it would pile the offsets up.
            state = CameraState{glm::vec3(0, 10, 0)};
            ext->PostPipelineStageCallback(*camera, CameraStage::Body, state, 0.02f);
        }
        return state.rawPosition - glm::vec3(0, 10, 0);
    };
    EXPECT_NEAR(glm::length(settle(9.5f)), 0.0f, 1e-5f);  // within 10 across the pitch
    // The 4 units beyond the limit are multiplied per axis: 4 * 0.1 = 0.4, 4 * 0.5 = 2.0 and 4 *
    // 0.2 = 0.8, all still below their extents.
    const glm::vec3 near = settle(14.0f);                 // 4 beyond
    EXPECT_NEAR(near.x, 0.4f, 1e-3f);
    EXPECT_NEAR(near.y, 2.0f, 1e-3f);
    EXPECT_NEAR(near.z, 0.8f, 1e-3f);
    // Far out, the extents take over: y would be 100 * 0.5 = 50 but stops at 3.
    const glm::vec3 far = settle(500.0f);
    EXPECT_LE(far.x, 1.0f + 1e-5f);
    EXPECT_LE(far.y, 3.0f + 1e-5f);
    EXPECT_LE(far.z, 2.0f + 1e-5f);
    EXPECT_NEAR(far.y, 3.0f, 1e-3f);
    // The distance itself is limited as well: 500 is 490 beyond the limit, yet 100 is what
    // remains.
    EXPECT_FLOAT_EQ(ext->lastZDist, 100.0f);

    CameraState aim{glm::vec3(0, 10, 0)};  // only the body stage moves the camera
    ext->PostPipelineStageCallback(*camera, CameraStage::Aim, aim, 0.02f);
    EXPECT_EQ(aim.rawPosition, glm::vec3(0, 10, 0));
}

TEST_F(CamerasTest, TimeControlScalesGameTime) {
    auto* time = Engine::GameObject::Create("Time")->AddComponent<TimeControl>();
    time->SetFastForward(3.0f);
    EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 3.0);
    EXPECT_TRUE(time->_isFast);
    time->SetNormal();
    EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1.0);
    // The toggle takes no factor. From normal speed it goes to 3, and a second call returns to 1.
    time->ToggleFastForward();
    EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 3.0);
    time->ToggleFastForward();
    EXPECT_DOUBLE_EQ(Engine::Time::timeScale(), 1.0);
}

// Wherever the ball goes, even out of the arena, the framed camera stays in
// the arena's box and looks down steeply enough that its picture (45 degrees
// high) ends below the horizon, at a point kept ahead of it; by the near wall
// it has swung round to look along that wall.
TEST_F(CamerasTest, ArenaFramingKeepsTheCameraInsideLookingDown) {
    struct Case {
        const char* where;
        glm::vec3 ball;
        bool alongTheWall;  // looking along x rather than z
    };
    // The places cover the middle, the walls, the corners and a ball outside the arena. Only the
    // two by the near wall expect a view along x.
    const Case cases[] = {
        {"centre", {0, 0, 0}, false},
        {"far wall", {-5, 0, 13.5f}, false},
        {"near wall", {8, 0, -13.5f}, true},
        {"west end", {-20, 0, 2}, false},
        {"near corner", {-19, 0, -13}, true},
        {"far corner", {19, 0, 13}, false},
        {"out past the end", {40, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Engine::GameObject* ballObject = Engine::GameObject::Create("Ball");
        ballObject->GetTransform()->SetPosition(c.ball);
        VirtualCamera* camera = MakeVirtualCamera("Framed", glm::vec3(0.0f));
        camera->followOffset = {0.0f, 11.0f, -14.0f};
        camera->follow = ballObject->GetTransform();
        auto* framing = camera->GetGameObject()->AddComponent<TARNCameraArenaFraming>();
        // 240 updates of 1/60 s are 4 s, enough for the damped movement to come to rest before it
        // is measured.
        for (int i = 0; i < 240; ++i) camera->UpdateState(1.0f / 60.0f);  // the smoothing settles

        const CameraState& state = camera->State();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(state.rawPosition[axis], framing->boundsMin[axis] - 1e-4f) << "axis " << axis;
            EXPECT_LE(state.rawPosition[axis], framing->boundsMax[axis] + 1e-4f) << "axis " << axis;
        }
        // The camera looks along its own +z axis, so rotating that axis gives a unit vector; the
        // arcsine of its downward part is the pitch below level.
        const glm::vec3 forward = state.rawOrientation * glm::vec3(0.0f, 0.0f, 1.0f);
        const float down = glm::degrees(std::asin(-forward.y));
        // Half of the 45-degree picture lies above its centre, so the top edge is below the
        // horizon once the pitch passes 22.5 degrees. The extra 2 are a margin.
        EXPECT_GT(down, 22.5f + 2.0f) << "the top of the picture would see the horizon";
        // How far ahead the line of sight meets the ground: height times horizontal over downward
        // part. From a height of 11 with a direction of 0.8 forward and 0.6 down, that is 11 * 0.8
        // / 0.6, about 14.7. The lower limit on the divisor avoids dividing by zero for a level
        // view.
        const float ahead =
            std::hypot(forward.x, forward.z) * state.rawPosition.y / std::max(-forward.y, 1e-3f);
        EXPECT_GE(ahead, framing->minGroundDistance - 1e-3f);
        // Comparing the sizes of x and z tells along which axis the camera mainly looks, whichever
        // way it faces on it.
        EXPECT_EQ(std::fabs(forward.x) > std::fabs(forward.z), c.alongTheWall);
        // The camera goes before the ball, because its follow still points at the ball's
        // transform.
        Engine::DestroyImmediate(camera->GetGameObject());
        Engine::DestroyImmediate(ballObject);
    }
}

}  // namespace
