#pragma once
// The HUD's score and clock, read from the running match every frame once
// a match has been set up.
#include "core/callbacks/ITick.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Routine.h"
#include "localization/components/TARNDynamicText.h"

namespace TARN::Screens {

class PanelScoreAndTime : public Engine::Behaviour, public ITick {
public:
    void Tick() override;

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("_textTimer", &PanelScoreAndTime::_textTimer)
            .Field("_textScoreA", &PanelScoreAndTime::_textScoreA)
            .Field("_textScoreB", &PanelScoreAndTime::_textScoreB);
    }

    // Designer-set.
    Engine::Ref<UI::Components::TARNDynamicText> _textTimer, _textScoreA, _textScoreB;

private:
    Engine::Routine RegisterOnceInitialized();

    bool _ticking = false;
};

}  // namespace TARN::Screens
