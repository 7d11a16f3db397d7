#pragma once
// The genome as one row per attribute: a score from 0 to 10 written out and
// shown as one of ten pictures.
#include <map>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"
#include "localization/components/TARNDynamicText.h"
#include "ui/vidadur/AbstractGenomeGraph.h"

namespace TARN::UI::Components {

class UIAttributeSet : public Engine::Behaviour {
public:
    Engine::Ref<TARNDynamicText> _scoreText;
    std::vector<Engine::Ref<Engine::GameObject>> _bars;  // element k pictures score k + 1

    // A score above the pictures shows the last one, and below 1 none.
    void Assign(int score);

    static void DescribeFields(auto& t) {
        t.Field("_scoreText", &UIAttributeSet::_scoreText).Field("_bars", &UIAttributeSet::_bars);
    }
};

class MaximalGenomeGraph : public AbstractGenomeGraph {
public:
    std::map<VidAdurAttributeType, Engine::Ref<UIAttributeSet>> attributeSetMap;

    // round(value x 10), halves to even, within 0..10.
    static int Score(float value);
    void Set(const GenomeAttributes& attributes) override;

    static void DescribeFields(auto& t) {
        AbstractGenomeGraph::DescribeFields(t);
        t.Field("attributeSetMap", &MaximalGenomeGraph::attributeSetMap);
    }
};

}  // namespace TARN::UI::Components
