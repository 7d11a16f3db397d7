/*
 * Turns genome values into whole scores and hands each to the row mapped to its attribute, which
 * writes the number and lights a single picture; attributes without a row are skipped.
 */
#include "ui/vidadur/MaximalGenomeGraph.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace TARN::UI::Components {

void UIAttributeSet::Assign(int score) {
    for (const auto& bar : _bars)
        if (auto* go = bar.Get()) go->SetActive(false);
    if (auto* text = _scoreText.Get()) text->SetDynamicText(std::to_string(score));
    if (score < 1 || _bars.empty()) return;
    // The cap comes before the minus one: with ten pictures, score 7 lights element 6 and score 12
    // lights element 9. The return above keeps score 0 from wrapping round to a huge index.
    const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(score), _bars.size()) - 1;
    if (auto* go = _bars[index].Get()) go->SetActive(true);
}

int MaximalGenomeGraph::Score(float value) {
    // nearbyint rounds halves to the even neighbour in the default mode.
    return static_cast<int>(std::nearbyint(ClampGenomeValue(value) * 10.0f));
}

void MaximalGenomeGraph::Set(const GenomeAttributes& attributes) {
    AbstractGenomeGraph::Set(attributes);
    for (int type = 0; type <= static_cast<int>(VidAdurAttributeType::Accuracy); ++type) {
        const auto attribute = static_cast<VidAdurAttributeType>(type);
        const auto it = attributeSetMap.find(attribute);
        if (it == attributeSetMap.end() || !it->second) continue;
        it->second->Assign(Score(attributes.GetFromType(attribute)));
    }
}

}  // namespace TARN::UI::Components
