#pragma once
// One statistics row: a name, a bar that fills to the value over a second
// and the value counting up beside it as a whole number.
#include <string>

#include "engine/kernel/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TARN::UI {

class RowStat final : public Engine::Behaviour {
public:
    // Restarts the fill from 0 (a running one is killed first).
    void SetStat(const std::string& statName, float value);

    static void DescribeFields(auto& t) {
        t.Field("_fillBar", &RowStat::_fillBar)
            .Field("_textStatName", &RowStat::_textStatName)
            .Field("_textStatValue", &RowStat::_textStatValue);
    }

    Engine::Ref<Engine::UI::Image> _fillBar;  // filled by amount
    Engine::Ref<Engine::UI::Text> _textStatName, _textStatValue;

private:
    Engine::TweenHandle _tweenBar;
};

}  // namespace TARN::UI
