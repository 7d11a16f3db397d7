/*
 * Passes this object's transform and the character to the avatar builder; without a builder
 * instance the call does nothing.
 */
#include "ui/teamselect/TeamSelectForms.h"

#include "characters/look/VidAdurConfigurator.h"

namespace TARN::UI {

void NoGameForm::SetFromConfig(const std::shared_ptr<CharacterData>& config) {
    using TARN::DudAzezi::VidAdurConfigurator;
    if (VidAdurConfigurator* builder = VidAdurConfigurator::Instance())
        builder->InstantiateAvatar(GetTransform(), VidAdurConfigurator::AvatarType::HighQuality, config);
}

}  // namespace TARN::UI
