#pragma once
// A live 3D figure inside flat UI: the view builds one VurAvur under its
// render container (a private corner of the scene), films it with its own
// disabled camera into an off-screen texture and shows that texture in a
// raw image. Live views render every frame and can be spun by dragging; a
// single-frame view renders one picture per update and hides the figure, so
// list rows cost nothing per frame.
//
// The camera only draws on request, and the view's lights are on only
// while it does, so several views in one scene never light each other.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "characters/look/VidAdurConfigurator.h"
#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/interaction/EventHandlers.h"
#include "ui/data/TierVisualData.h"

namespace TARN::DudAzezi {
class VidAdurAvatar;
}

namespace TARN::UI::Components {

class VidAdur3DAvatarView : public Engine::Behaviour,
                            public Engine::UI::IBeginDragHandler,
                            public Engine::UI::IDragHandler {
public:
    using AvatarType = DudAzezi::VidAdurConfigurator::AvatarType;

    Engine::Ref<Engine::Camera> _camera;               // renders only when asked
    std::vector<Engine::Ref<Engine::Light>> lights;    // on only during the view's render
    std::int32_t textureWidth = 256;
    std::int32_t textureHeight = 256;
    Engine::Ref<Engine::UI::RawImage> displayImage;    // shows the texture
    Engine::Ref<Engine::Transform> _renderContainer;   // parent of the avatar; the camera stands here
    AvatarType requiredAvatarType = AvatarType::HighQuality;
    glm::vec3 avatarCameraOffsetPosition{0.0f};        // avatar's local position under the container
    glm::vec3 avatarCameraEulerRotationOffset{0.0f};   // degrees
    bool singleFrameRender = false;
    float rotateSpeed = 0.35f;  // degrees per unit of spin per frame
    float maxDelta = 20.0f;     // largest spin one drag event gives, pixels
    float drag = 0.98f;         // spin factor per frame

    float rotateDirection = 0.0f;  // current spin, signed pixels per frame
    glm::vec2 lastMousePos{0.0f};

    Engine::Ref<Engine::UI::Image> tierSticker;       // may be absent
    Engine::Ref<Engine::ParticleSystem> rarityRender; // may be absent; tinted with the rarity's colour
    Engine::Ref<TierVisualData> tierVisualData;       // may be absent
    bool isBadgeTierSprite = false;
    bool hideParticle = false;
    bool hideSticker = false;
    bool hideAllTierData = false;

    // Starts UpdateAvatarIE on the persistent routine host.
    void UpdateAvatar(std::shared_ptr<CharacterData> data);
    // For callers that run the update themselves (list rows). The first
    // update builds the avatar; later ones re-dress it.
    Engine::Routine UpdateAvatarIE(std::shared_ptr<CharacterData> data);

    void SetTierConfig(const CharacterData& data);
    void SetLightsActive(bool active);
    // One render of the camera into the texture, lights on only around it.
    // False without a renderer (batch mode) or a camera.
    bool RenderOnce();

    Engine::UI::RawImage* AvatarCapture() const { return displayImage.Get(); }
    DudAzezi::VidAdurAvatar* Avatar() const;
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("_camera", &VidAdur3DAvatarView::_camera)
            .Field("lights", &VidAdur3DAvatarView::lights)
            .Field("textureWidth", &VidAdur3DAvatarView::textureWidth)
            .Field("textureHeight", &VidAdur3DAvatarView::textureHeight)
            .Field("displayImage", &VidAdur3DAvatarView::displayImage)
            .Field("_renderContainer", &VidAdur3DAvatarView::_renderContainer)
            .Field("requiredAvatarType", &VidAdur3DAvatarView::requiredAvatarType)
            .Field("avatarCameraOffsetPosition", &VidAdur3DAvatarView::avatarCameraOffsetPosition)
            .Field("avatarCameraEulerRotationOffset", &VidAdur3DAvatarView::avatarCameraEulerRotationOffset)
            .Field("singleFrameRender", &VidAdur3DAvatarView::singleFrameRender)
            .Field("rotateSpeed", &VidAdur3DAvatarView::rotateSpeed)
            .Field("maxDelta", &VidAdur3DAvatarView::maxDelta)
            .Field("drag", &VidAdur3DAvatarView::drag)
            .Field("tierSticker", &VidAdur3DAvatarView::tierSticker)
            .Field("rarityRender", &VidAdur3DAvatarView::rarityRender)
            .Field("tierVisualData", &VidAdur3DAvatarView::tierVisualData)
            .Field("isBadgeTierSprite", &VidAdur3DAvatarView::isBadgeTierSprite)
            .Field("hideParticle", &VidAdur3DAvatarView::hideParticle)
            .Field("hideSticker", &VidAdur3DAvatarView::hideSticker)
            .Field("hideAllTierData", &VidAdur3DAvatarView::hideAllTierData);
    }

private:
    void PlaceAvatar();
    // The object of the built rig that hangs under the container.
    Engine::Transform* AvatarRoot() const;
    // Spin from dragging, slowing by `drag` each frame.
    void ApplySpin();

    Engine::Ref<DudAzezi::VidAdurAvatar> _avatar;
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
};

}  // namespace TARN::UI::Components
