#pragma once
// Each frame, the global shader vector named `keyword` becomes the object's
// world position (w = 0), so every material can read where it is.
#include <string>

#include "engine/kernel/Behaviour.h"

namespace TARN::Scripts::Misc {

class SetGlobalVector final : public Engine::Behaviour {
public:
    std::string keyword;  // designer-set; nothing is set while empty

    static void DescribeFields(auto& t) { t.Field("keyword", &SetGlobalVector::keyword); }

protected:
    void Update() override;
};

}  // namespace TARN::Scripts::Misc
