#pragma once
// The pooled list of VurAvur rows; it adds nothing to the pooled list.
#include "data/backend/api/models/CharacterData.h"
#include "ui/lists/UIList.h"
#include "ui/vidadur/VidAdurListItem.h"

namespace TARN::UI::Components {

class VidAdurList : public UIList<VidAdurListItem, CharacterData> {
public:
    static void DescribeFields(auto& t) { UIList<VidAdurListItem, CharacterData>::DescribeFields(t); }
};

}  // namespace TARN::UI::Components
