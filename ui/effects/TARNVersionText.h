#pragma once
// The build's version label, "v1.023.0004" in production and with the
// environment appended elsewhere ("v1.023.0004_staging").
#include <cstdint>
#include <string>

#include "engine/kernel/Behaviour.h"
#include "engine/ui/Text.h"

namespace TARN::UI {

// The first digit, the next three and the four after them; a number with
// fewer than eight digits is shown whole, as it is.
std::string FormatVersionLabel(std::int64_t appVersion, const std::string& environment);

class TARNVersionText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> _versionText;  // the one on this object when unset

    void OnEnable() override;

    static void DescribeFields(auto& t) { t.Field("_versionText", &TARNVersionText::_versionText); }
};

}  // namespace TARN::UI
