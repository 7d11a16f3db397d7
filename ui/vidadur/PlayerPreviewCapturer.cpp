#include "ui/vidadur/PlayerPreviewCapturer.h"

#include <glm/gtc/quaternion.hpp>

#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"

namespace TARN::Util {

PlayerPreviewCapturer* PlayerPreviewCapturer::Init() {
    RenderCharacters();
    return this;
}

void PlayerPreviewCapturer::RenderCharacters() {
    const UserProfileBaseResult* teams[] = {GlobalData::LocalUserProfile.get(),
                                            GlobalData::CurrentOpponentProfile.get()};
    if (!teams[0] && !teams[1]) {
        Engine::Log::Warning("There are not teams to be rendered in GlobalData");
        return;
    }
    const UI::Components::VidAdur3DAvatarView* original = avatarView.Get();
    if (!original) return;
    float x = 0.0f;
    for (const UserProfileBaseResult* team : teams) {
        if (!team) continue;
        for (const auto& character : team->team) {
            if (!character) continue;
            Engine::GameObject* copy = Engine::Instantiate(original->GetGameObject(), glm::vec3(x, HEIGHT, 0.0f),
                                                           glm::quat(1, 0, 0, 0));
            x += SPACING;
            copy->SetActive(true);
            auto* view = copy->GetComponent<UI::Components::VidAdur3DAvatarView>();
            if (!view) continue;
            view->UpdateAvatar(character);
            if (!_charactersShots.contains(character->id)) _charactersShots[character->id] = view->AvatarCapture();
        }
    }
}

bool PlayerPreviewCapturer::GetPlayerCapture(const std::string& id, std::shared_ptr<Engine::Texture>& texture) const {
    texture.reset();
    if (id.empty()) return false;
    const auto it = _charactersShots.find(id);
    if (it == _charactersShots.end() || !it->second) return false;
    texture = it->second->GetTexture();
    return texture != nullptr;
}

}  // namespace TARN::Util
