/*
 * Drives the bar and the number from one tween, so both show the same moment of the count.
 */
#include "ui/teamselect/RowStat.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace TARN::UI {

void RowStat::SetStat(const std::string& statName, float value) {
    if (auto* t = _textStatName.Get()) t->SetText(statName);
    // The old tween must stop before the bar is cleared, or it would keep writing its own values
    // over the new ones.
    if (_tweenBar) _tweenBar->Kill();
    if (auto* bar = _fillBar.Get()) bar->SetFillAmount(0.0f);
    Engine::Ref<RowStat> self(this);
    _tweenBar = Engine::Tweens::Value(this, 0.0f, value, 1.0, [self](float current) {
        RowStat* me = self.Get();
        if (!me) return;
        if (auto* bar = me->_fillBar.Get()) bar->SetFillAmount(current);
        if (auto* t = me->_textStatValue.Get())
            t->SetText(std::to_string(static_cast<long>(std::nearbyint(static_cast<double>(current)))));
    });
}

}  // namespace TARN::UI
