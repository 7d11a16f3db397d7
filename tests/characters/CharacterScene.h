#pragma once
// A headless scene with the physics system and the character types
// registered, for the tests that build characters from templates as the game
// does. Inputs that the physical controller adds by name are stood in for by
// empty inputs while the real ones are not registered in this binary.
#include <string>

#include "characters/CharacterTypes.h"
#include "characters/base/InputState.h"
#include "characters/controllers/CharacterController.h"
#include "characters/input/CharacterInputBase.h"
#include "characters/settings/CharacterSettings.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/physics/components/PhysicsSystem.h"
#include "tests/core/SceneFixture.h"

namespace CharacterTests {

using Engine::Json;

// An input that writes nothing, one type per mode.
template <int Mode>
class StandInInput : public Corvane::CharacterInput::CharacterInputBase {};

template <int Mode>
void EnsureInput(Corvane::CharacterInput::InputType mode) {
    const std::string name(Corvane::CharacterInput::CharacterInputBase::TypeNameFor(mode));
    if (!Engine::TypeRegistry::Find(name)) Engine::TypeRegistry::Register<StandInInput<Mode>>(name);
}

inline void RegisterStandInInputs() {
    using Corvane::CharacterInput::InputType;
    EnsureInput<0>(InputType::User);
    EnsureInput<1>(InputType::NavMeshAgent);
    EnsureInput<3>(InputType::LearningAgent);
}

class CharacterScene : public SceneFixture {
protected:
    static constexpr const char* kSettingsPath = "Test/CharacterSettings";

    void SetUp() override {
        SceneFixture::SetUp();
        Corvane::Character::RegisterCharacterTypes();
        RegisterStandInInputs();
        physics = std::make_unique<Engine::PhysicsSystem>(app.get());
        // A settings asset of this test's own, so a test may change it.
        SetResource(kSettingsPath, Json{{"type", "CharacterSettings"}, {"fields", Json::object()}});
    }
    void TearDown() override {
        physics.reset();
        SceneFixture::TearDown();
    }

    // A character root with `controllerType` (fields merged into its own)
    // and an avatar child, instantiated from a template.
    Engine::GameObject* SpawnCharacter(
        const std::string& controllerType, Json controllerFields = Json::object(),
        Json avatarComponents = Json::array({Json{{"type", "CharacterAvatarBase"}}}),
        const glm::vec3& position = glm::vec3(0.0f)) {
        controllerFields["Settings"] = Json{{"resource", kSettingsPath}};
        const std::string path = "Test/Character" + std::to_string(++_spawned);
        SetResource(
            path,
            Json{{"name", "Character"},
                 {"transform", {{"position", {{"x", position.x}, {"y", position.y}, {"z", position.z}}}}},
                 {"components", Json::array({Json{{"type", controllerType}, {"fields", controllerFields}}})},
                 {"children", Json::array({Json{{"name", "Rig"}, {"components", avatarComponents}}})}});
        Engine::GameObject* stored = Engine::Resources::LoadTemplate(path);
        EXPECT_NE(stored, nullptr) << path;
        return stored ? Engine::Instantiate(stored) : nullptr;
    }

    Corvane::Settings::CharacterSettings* Settings() {
        return Engine::Resources::Load<Corvane::Settings::CharacterSettings>(kSettingsPath);
    }

    // The test writes the record itself: the controller's input must not.
    static void SilenceInput(Corvane::Character::CharacterController* controller) {
        if (auto* input = controller->InputController()) input->SetEnabled(false);
    }

    std::unique_ptr<Engine::PhysicsSystem> physics;

private:
    int _spawned = 0;
};

}  // namespace CharacterTests
