/*
 * Builds portraits by cloning a template avatar view for each character of the line-ups, dressing
 * the clone and keeping its capture image under the character's id. Init runs that pass, and
 * GetPlayerCapture finds nothing before it. The lookup asks the stored image for its texture at
 * each call instead of keeping a texture of its own.
 */
#include "ui/vidadur/PlayerPreviewCapturer.h"

#include <glm/gtc/quaternion.hpp>

#include "characters/look/VidAdurAvatar.h"
#include "characters/look/VidAdurDefaultLook.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"
#include "match/game/GameMode.h"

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
    // Made-up line-ups of training and evaluation runs carry only the
    // placeholder look; their pawns wear their side's kit, and so do the
    // portraits, so that a face in the feed matches the figure on the pitch.
    const bool kits = QEL::AI::Game::CurrentGameMode() != QEL::AI::Game::GameMode::Gameplay;
    float x = 0.0f;
    for (int side = 0; side < 2; ++side) {
        const UserProfileBaseResult* team = teams[side];
        if (!team) continue;
        int position = 0;
        for (const auto& character : team->team) {
            if (!character) continue;
            // Empty places take no number: with a null second entry, the third character gets 1.
            const int inLineUp = position++;
            Engine::GameObject* copy = Engine::Instantiate(original->GetGameObject(), glm::vec3(x, HEIGHT, 0.0f),
                                                           glm::quat(1, 0, 0, 0));
            // x runs on across both teams, so the second side's copies continue the line of the
            // first.
            x += SPACING;
            copy->SetActive(true);
            auto* view = copy->GetComponent<UI::Components::VidAdur3DAvatarView>();
            if (!view) continue;
            view->UpdateAvatar(character);
            // Dressing follows UpdateAvatar, which is what creates the avatar in a fresh copy, and
            // is skipped while there is none. A throw costs just this portrait its kit; its
            // capture is still stored.
            if (kits && DudAzezi::VidAdurDefaultLook::IsPlaceholder(*character))
                if (DudAzezi::VidAdurAvatar* avatar = view->Avatar()) try {
                        DudAzezi::VidAdurDefaultLook::Dress(*avatar, side, inLineUp, character->id);
                    } catch (const std::exception& e) {
                        Engine::Log::Error("The portrait of " + character->id + " keeps its look: " + e.what());
                    }
            // A repeated id still gets a copy and a place in the line, but the stored image stays
            // the first one's.
            if (!_charactersShots.contains(character->id)) _charactersShots[character->id] = view->AvatarCapture();
        }
    }
}

bool PlayerPreviewCapturer::GetPlayerCapture(const std::string& id, std::shared_ptr<Engine::Texture>& texture) const {
    texture.reset();
    if (id.empty()) return false;
    const auto it = _charactersShots.find(id);
    // An id can be present with an empty image reference, so both are tested.
    if (it == _charactersShots.end() || !it->second) return false;
    texture = it->second->GetTexture();
    return texture != nullptr;
}

}  // namespace TARN::Util
