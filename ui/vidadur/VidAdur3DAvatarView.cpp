/*
 * Renders a character avatar through its own camera into a texture that a UI image shows. Awake
 * makes the texture and connects camera and image to it. UpdateAvatar starts a routine that
 * creates the avatar on first use or re-dresses the existing one, then sets the tier decoration.
 * In single-frame mode the routine draws one picture a frame later and switches the rig off;
 * otherwise Update draws every frame. Dragging sets a spin that Update applies and scales by drag.
 */
#include "ui/vidadur/VidAdur3DAvatarView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "characters/animator/VidAdurAnimator.h"
#include "characters/look/VidAdurAvatar.h"
#include "core/singletons/CoroutinesRunner.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/interaction/PointerEventData.h"

namespace TARN::UI::Components {

namespace {
constexpr float kSpinStop = 0.1f;  // below this the figure stands still
}

DudAzezi::VidAdurAvatar* VidAdur3DAvatarView::Avatar() const {
    return _avatar.Get();
}

Engine::Transform* VidAdur3DAvatarView::AvatarRoot() const {
    DudAzezi::VidAdurAvatar* avatar = _avatar.Get();
    if (!avatar) return nullptr;
    // The avatar may sit below the rig's root; the whole rig is what moves.
    Engine::Transform* t = avatar->GetTransform();
    // The climb stops just below the container, so the container itself is never returned; without
    // a container it ends at the topmost parent.
    Engine::Transform* container = _renderContainer.Get();
    while (t->GetParent() && t->GetParent() != container) t = t->GetParent();
    return t;
}

void VidAdur3DAvatarView::Awake() {
    _renderTexture = std::make_shared<Engine::RenderTexture>(textureWidth, textureHeight);
    if (Engine::Camera* camera = _camera.Get()) {
        camera->SetEnabled(false);
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Engine::Color{0, 0, 0, 0};
        if (Engine::Transform* container = _renderContainer.Get())
            camera->GetTransform()->SetPosition(container->GetPosition());
        camera->targetTexture = _renderTexture;
    }
    SetLightsActive(false);
    if (auto* image = displayImage.Get()) image->SetTexture(_renderTexture);
    // A texture never drawn into holds whatever the GPU left there: clear
    // it (the empty corner, transparent) before anything shows it.
    RenderOnce();
}

void VidAdur3DAvatarView::Update() {
    ApplySpin();
    if (!singleFrameRender) RenderOnce();
}

void VidAdur3DAvatarView::ApplySpin() {
    if (rotateDirection == 0.0f) return;
    if (Engine::Transform* t = AvatarRoot()) {
        const float degrees = -rotateDirection * rotateSpeed;
        t->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * t->GetLocalRotation());
    }
    // The spin changes by a constant factor per frame: with a drag of 0.9, a spin of 1 becomes
    // 0.9, then 0.81, and is cut to zero after 22 frames, when it first falls below kSpinStop.
    rotateDirection *= drag;
    if (std::fabs(rotateDirection) < kSpinStop) rotateDirection = 0.0f;
}

bool VidAdur3DAvatarView::RenderOnce() {
    Engine::RenderSystem* render = Engine::RenderSystem::Current();
    Engine::Camera* camera = _camera.Get();
    if (!render || !camera) return false;
    // The lights are on just for this draw, which keeps them off what other cameras render.
    SetLightsActive(true);
    const bool drawn = render->RenderCamera(*camera);
    SetLightsActive(false);
    return drawn;
}

void VidAdur3DAvatarView::SetLightsActive(bool active) {
    for (const auto& light : lights)
        if (Engine::Light* l = light.Get()) l->SetEnabled(active);
}

void VidAdur3DAvatarView::PlaceAvatar() {
    Engine::Transform* t = AvatarRoot();
    if (!t) return;
    t->SetParent(_renderContainer.Get(), false);
    // Resetting before the offsets are set gives the same pose however often this is called, and
    // it also undoes any spin.
    t->ResetLocal();
    t->SetLocalPosition(avatarCameraOffsetPosition);
    t->SetLocalEulerAngles(avatarCameraEulerRotationOffset);
}

void VidAdur3DAvatarView::UpdateAvatar(std::shared_ptr<CharacterData> data) {
    Scripts::Misc::CoroutinesRunner::RunCoroutine(UpdateAvatarIE(std::move(data)));
}

Engine::Routine VidAdur3DAvatarView::UpdateAvatarIE(std::shared_ptr<CharacterData> data) {
    // The routine may outlive the view (it runs on the persistent host):
    // after a wait, only the weak handle is touched.
    Engine::Ref<VidAdur3DAvatarView> self(this);
    // The avatar is made once and re-dressed afterwards. Without a configurator _avatar stays
    // empty, and the next call tries again.
    if (!_avatar) {
        if (auto* configurator = DudAzezi::VidAdurConfigurator::Instance())
            _avatar = configurator->InstantiateAvatar(_renderContainer.Get(), requiredAvatarType, data);
        PlaceAvatar();
        if (auto* avatar = _avatar.Get())
            if (auto* animator = dynamic_cast<DudAzezi::VidAdurAnimator*>(avatar->CharacterAnimator.Get())) {
                animator->StopAllClips();
                animator->PlayRandomIdleClip();
            }
    } else if (data) {
        try {
            _avatar->ApplySkin(data, false, false);
        } catch (const std::exception& e) {
            Engine::Log::Error("The avatar view cannot dress " + data->id + ": " + e.what());
        }
    }
    if (Engine::Camera* camera = _camera.Get()) camera->targetTexture = _renderTexture;
    if (data) SetTierConfig(*data);
    if (!singleFrameRender) co_return;

    PlaceAvatar();
    // An earlier single-frame pass left the rig inactive, so it has to be switched on before the
    // draw.
    if (Engine::Transform* root = AvatarRoot()) root->GetGameObject()->SetActive(true);
    co_await Engine::WaitForNextFrame{};
    VidAdur3DAvatarView* view = self.Get();
    if (!view || !view->_avatar) co_return;
    // Placed again because Update may have spun the rig during the frame waited for.
    view->PlaceAvatar();
    view->RenderOnce();
    if (Engine::Transform* root = view->AvatarRoot()) root->GetGameObject()->SetActive(false);
}

void VidAdur3DAvatarView::SetTierConfig(const CharacterData& data) {
    Engine::UI::Image* sticker = tierSticker.Get();
    Engine::ParticleSystem* effect = rarityRender.Get();
    if (data.tier == RarityEnum::common || hideAllTierData) {
        if (sticker) {
            sticker->GetGameObject()->SetActive(false);
            sticker->SetSprite(nullptr);
        }
        if (effect) effect->GetGameObject()->SetActive(false);
        return;
    }
    // A tier without visual data doesn't hide the decorations: subject to their hide flags they
    // still show, with the sprite and colour they already had.
    const TierData* tier = tierVisualData ? tierVisualData->GetData(data.tier) : nullptr;
    if (sticker) {
        sticker->GetGameObject()->SetActive(!hideSticker);
        if (tier) sticker->SetSprite(isBadgeTierSprite ? tier->badgeTierImage : tier->tagTierImage);
    }
    if (effect) {
        effect->GetGameObject()->SetActive(!hideParticle);
        if (!hideParticle) {
            // The colour is set before Play so that the first particles already carry it.
            if (tier) effect->startColor = tier->tierColor;
            effect->Play();
        }
    }
}

void VidAdur3DAvatarView::OnBeginDrag(Engine::UI::PointerEventData& eventData) {
    // Without this starting point the first OnDrag would measure from where the previous drag
    // ended, and the figure would jerk.
    lastMousePos = eventData.position;
}

void VidAdur3DAvatarView::OnDrag(Engine::UI::PointerEventData& eventData) {
    if (!eventData.dragging) return;
    // The pointer's travel since the last event replaces the spin instead of adding to it, limited
    // both ways: with a maxDelta of 10, a move of 35 gives 10 and one of -4 gives -4.
    rotateDirection = std::clamp(eventData.position.x - lastMousePos.x, -maxDelta, maxDelta);
    lastMousePos = eventData.position;
}

void VidAdur3DAvatarView::OnDestroy() {
    if (Engine::Camera* camera = _camera.Get()) camera->targetTexture.reset();
    if (auto* image = displayImage.Get()) image->SetTexture(nullptr);
    // The rig's root is destroyed, not just the avatar, which may be a child further down.
    if (Engine::Transform* root = AvatarRoot()) Engine::Destroy(root->GetGameObject());
    _renderTexture.reset();
}

}  // namespace TARN::UI::Components
