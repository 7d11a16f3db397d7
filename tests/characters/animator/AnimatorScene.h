#pragma once
// A character with a VidAdurAnimator on its rig, the generated clips and an
// animation system that steps it each frame.
#include <memory>
#include <string>

#include "characters/animator/VidAdurAnimator.h"
#include "characters/base/CharacterControllerBase.h"
#include "characters/base/InputState.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/kernel/GameObject.h"
#include "tests/characters/CharacterScene.h"

namespace CharacterTests {

class AnimatorScene : public CharacterScene {
protected:
    void SetUp() override {
        CharacterScene::SetUp();
        animation = std::make_unique<Engine::AnimationSystem>(app.get());
        // Cuts instead of fades keep the clip under test the only one playing.
        Settings()->animationTransitionTime = 0.0f;
    }
    void TearDown() override {
        animation.reset();
        CharacterScene::TearDown();
    }

    TARN::DudAzezi::VidAdurAnimator* Spawn(const std::string& controller = "SimpleCharacterController",
                                           Json fields = Json::object()) {
        Engine::GameObject* root = SpawnCharacter(
            controller, std::move(fields),
            Json::array({Json{{"type", "CharacterAvatarBase"}}, Json{{"type", "VidAdurAnimator"}}}));
        Frames(2);  // creation and the first frame
        auto* animator = root->GetComponentInChildren<TARN::DudAzezi::VidAdurAnimator>();
        EXPECT_NE(animator, nullptr);
        return animator;
    }

    static Corvane::Character::InputState& Input(TARN::DudAzezi::VidAdurAnimator* animator) {
        return *animator->Controller->inputState;
    }
    static std::string LayerClip(TARN::DudAzezi::VidAdurAnimator* animator, int layer) {
        const Engine::AnimationClip* clip = animator->_animancer->GetCurrentClip(layer);
        return clip ? clip->GetName() : "";
    }

    std::unique_ptr<Engine::AnimationSystem> animation;
};

}  // namespace CharacterTests
