/*
 * Draws a genome by giving each attribute's value to its bar, which sets its own label, height and
 * number. Highlighting works apart from the values: it only changes the alpha of the bars' groups,
 * so it can be set or cleared without drawing again.
 */
#include "ui/vidadur/CharacterGenomeGraph.h"

#include <string>

#include "engine/kernel/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace TARN::UI::Components {

void AttributeBar::Initialize(float attributeValue) {
    if (auto* label = lableText.Get()) label->SetLocaleItemKey(lableKey.Key());
    if (auto* bar = attributeBar.Get()) {
        // The added 0.1 keeps a bar visible above its minimum at value 0. With sizes 20 to 95,
        // value 0.5 gives t = 0.6 and height 65; from 0.9 up the bar is full. The number below
        // uses the value without this shift.
        const float t = ClampGenomeValue(attributeValue + 0.1f);
        const float height = barSizeMinMax.x + t * (barSizeMinMax.y - barSizeMinMax.x);
        Engine::UI::RectTransform* rect = bar->GetRectTransform();
        rect->SetSizeDelta({rect->GetSizeDelta().x, height});
    }
    if (auto* number = attributeText.Get()) number->SetText(std::to_string(GenomeAttributes::ConvertToInt(attributeValue)));
}

void AttributeBar::SetGroupAlpha(float alpha) {
    auto* group = GetGameObject()->GetComponent<Engine::UI::CanvasGroup>();
    // The group is added on first use, so bars need none beforehand.
    if (!group) group = GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(alpha);
}

void CharacterGenomeGraph::Set(const GenomeAttributes& attributes) {
    AbstractGenomeGraph::Set(attributes);
    for (int type = 0; type <= static_cast<int>(VidAdurAttributeType::Accuracy); ++type) {
        const auto attribute = static_cast<VidAdurAttributeType>(type);
        for (const auto& bar : attributeBars)
            if (bar && bar->attribute == attribute) {
                bar->Initialize(attributes.GetWeightFromType(attribute));
                // Only the first bar of an attribute is filled; a second one with the same
                // attribute keeps its old look.
                break;
            }
    }
}

void CharacterGenomeGraph::SetHighlight(VidAdurAttributeType highlightedAttribute) {
    for (const auto& bar : attributeBars)
        if (bar) bar->SetGroupAlpha(bar->attribute == highlightedAttribute ? 1.0f : AttributeBar::HIGHLIGHT_DIM_ALPHA);
}

void CharacterGenomeGraph::UnsetHighlight() {
    for (const auto& bar : attributeBars)
        if (bar) bar->SetGroupAlpha(1.0f);
}

}  // namespace TARN::UI::Components
