#pragma once
// Portraits of every VurAvur of both teams for the match interface (the
// action feed, the blend controls): one copy of a single-frame avatar view
// per VurAvur, each standing 200 units from the last so that no camera sees
// another figure, looked up by character id.
#include <map>
#include <memory>
#include <string>

#include "engine/kernel/Behaviour.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "ui/vidadur/VidAdur3DAvatarView.h"

namespace TARN::Util {

class PlayerPreviewCapturer : public Engine::Behaviour {
public:
    static constexpr float SPACING = 200.0f;   // between two copies, along x
    static constexpr float HEIGHT = 200.0f;    // every copy's y

    Engine::Ref<UI::Components::VidAdur3DAvatarView> avatarView;  // the template copied per VurAvur

    // Renders the portraits and returns itself.
    PlayerPreviewCapturer* Init();
    // The local team then the opponent's, in line-up order; a side without
    // a profile is skipped, and an id already rendered keeps its first
    // portrait.
    void RenderCharacters();
    // False (and no texture) for an empty id or one without a portrait.
    bool GetPlayerCapture(const std::string& id, std::shared_ptr<Engine::Texture>& texture) const;
    std::size_t CaptureCount() const { return _charactersShots.size(); }

    static void DescribeFields(auto& t) { t.Field("avatarView", &PlayerPreviewCapturer::avatarView); }

private:
    std::map<std::string, Engine::Ref<Engine::UI::RawImage>> _charactersShots;
};

}  // namespace TARN::Util
