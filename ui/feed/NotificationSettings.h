#pragma once
// Timing of one feed entry's in and out animations.
#include "engine/kernel/FieldTable.h"
#include "engine/tween/Ease.h"

namespace TARN::UI::ActionLog {

struct NotificationSettings {
    float time = 0.25f;                          // seconds of the pop-in; the way out takes twice as long
    Engine::Ease easeIn = Engine::Ease::OutBack;
    Engine::Ease easeOut = Engine::Ease::InBack;

    static void DescribeFields(auto& t) {
        t.Field("time", &NotificationSettings::time)
            .Field("easeIn", &NotificationSettings::easeIn)
            .Field("easeOut", &NotificationSettings::easeOut);
    }
};

}  // namespace TARN::UI::ActionLog
