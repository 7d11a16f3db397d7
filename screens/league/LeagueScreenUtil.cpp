/*
 * Wraps three lookups that can come up empty: the sound service, a screen type by name and a
 * canvas group.
 */
#include "screens/league/LeagueScreenUtil.h"

#include "app/screens/ScreensController.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN::Screens::League {

// `clip` points to a string member, so the value is read from the live service when the sound is
// played.
void PlayClip(std::string Audio::SoundManager::*clip) {
    if (Audio::SoundManager* sound = Audio::SoundManager::Instance()) sound->PlayOnce(sound->*clip, 1.0f);
}

void ShowScreenNamed(const std::string& className, const std::any& payload) {
    UI::ScreensController* screens = UI::ScreensController::instance();
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(className);
    // A missing controller takes the same logged way out as an unregistered name.
    if (!screens || !type) {
        Engine::Log::Info(className + " is not part of this build yet");
        return;
    }
    screens->Show(type->type, payload);
}

Engine::UI::CanvasGroup* ScreenCanvasGroup(Engine::Behaviour& screen) {
    Engine::GameObject* go = screen.GetGameObject();
    auto* group = go->GetComponent<Engine::UI::CanvasGroup>();
    // Added once; a later call finds the group made by the first.
    return group ? group : go->AddComponent<Engine::UI::CanvasGroup>();
}

}  // namespace TARN::Screens::League
