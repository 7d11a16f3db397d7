#pragma once
// Which line-up place is being filled and with which VurAvur: the payload
// passed between the line-up, the VurAvur popup and the selection screen.
#include <memory>
#include <string>

#include "data/backend/api/models/CharacterData.h"
#include "data/global/GlobalData.h"

namespace TARN::Screens {

struct DudAzezIelection {
    int lineupIndex = 0;   // 0-3 starters, 4 and up substitutes
    std::string vidadurId;  // "" while none is chosen

    bool HasSelection() const { return !vidadurId.empty(); }
    // The owned VurAvur of that id; null for none or one the user does not own.
    std::shared_ptr<CharacterData> GetSelectedVidAdur() const {
        const auto& profile = GlobalData::LocalUserProfile;
        return profile && HasSelection() ? profile->FindCharacter(vidadurId) : nullptr;
    }
};

}  // namespace TARN::Screens
