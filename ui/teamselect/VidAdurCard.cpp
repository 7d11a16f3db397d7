/*
 * Dresses the card in its tier-1 sprites and switches the blocked background, whose active flag is
 * the only record of the blocked state.
 */
#include "ui/teamselect/VidAdurCard.h"

#include "engine/kernel/GameObject.h"

namespace TARN::UI {

void VidAdurCard::SetVidAdur(const std::shared_ptr<CharacterData>&, int) {
    if (auto* frame = _imgTierFrame.Get()) {
        frame->GetGameObject()->SetActive(true);
        frame->SetSprite(_spFrameTier1);
    }
    for (auto* image : {_imgTierBG.Get(), _imgTierBGBlocked.Get(), _imgMask.Get()})
        if (image) image->SetSprite(_spBGTier1);
    // Each new character starts unblocked, so a caller must set the blocked state after this call.
    SetBlocked(false);
}

void VidAdurCard::SetBlocked(bool blocked) {
    if (auto* image = _imgTierBGBlocked.Get()) image->GetGameObject()->SetActive(blocked);
}

bool VidAdurCard::IsBlockedShown() const {
    const auto* image = _imgTierBGBlocked.Get();
    return image && image->GetGameObject()->ActiveSelf();
}

}  // namespace TARN::UI
