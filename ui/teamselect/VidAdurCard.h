#pragma once
// The picture of one VurAvur in pick lists: a tier background and frame
// with a mask, and a blocked background for members that cannot be picked.
// Every VurAvur shows the tier-1 pair for now; the other sprites are kept
// for the designers.
#include <memory>

#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/data/SpriteField.h"
#include "ui/teamselect/TeamSelectForms.h"

namespace TARN::UI {

class VidAdurCard : public Engine::Behaviour {
public:
    // The VurAvur and the resolution do not change the picture.
    void SetVidAdur(const std::shared_ptr<CharacterData>& vidAdur, int resolution);
    // The blocked background shows exactly while blocked.
    void SetBlocked(bool blocked);
    bool IsBlockedShown() const;

    static void DescribeFields(auto& t) {
        t.Field("_uiForm", &VidAdurCard::_uiForm)
            .Field("_imgTierBG", &VidAdurCard::_imgTierBG)
            .Field("_imgMask", &VidAdurCard::_imgMask)
            .Field("_imgTierFrame", &VidAdurCard::_imgTierFrame)
            .Field("_imgTierBGBlocked", &VidAdurCard::_imgTierBGBlocked)
            .Field("_spBGTier0", &VidAdurCard::_spBGTier0)
            .Field("_spBGTier1", &VidAdurCard::_spBGTier1)
            .Field("_spFrameTier1", &VidAdurCard::_spFrameTier1)
            .Field("_spBGTier2", &VidAdurCard::_spBGTier2)
            .Field("_spFrameTier2", &VidAdurCard::_spFrameTier2);
    }

    Engine::Ref<UI_Form> _uiForm;  // not used
    Engine::Ref<Engine::UI::Image> _imgTierBG, _imgMask, _imgTierFrame, _imgTierBGBlocked;
    std::shared_ptr<Engine::UI::Sprite> _spBGTier0, _spBGTier1, _spFrameTier1, _spBGTier2, _spFrameTier2;
};

// The VurAvur card of the match HUD; it shows nothing yet.
class VidAdurHUDCard : public Engine::Behaviour {
public:
    void SetVidAdur(const std::shared_ptr<CharacterData>&, int) {}

    static void DescribeFields(auto& t) { t.Field("_uiForm", &VidAdurHUDCard::_uiForm); }

    Engine::Ref<UI_Form> _uiForm;
};

}  // namespace TARN::UI
