/*
 * Maps genome values to bar fractions and turns those into heights. Set stores a fraction per
 * attribute and resizes that bar at once; Start and a change of the graph's rectangle resize all
 * bars from the stored fractions, so the heights follow a new layout without the genome being
 * passed again.
 */
#include "ui/vidadur/MinimalGenomeGraph.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace TARN::UI::Components {

void MinimalGenomeGraph::Set(const GenomeAttributes& attributes) {
    AbstractGenomeGraph::Set(attributes);
    for (int type = 0; type <= static_cast<int>(VidAdurAttributeType::Accuracy); ++type) {
        const auto attribute = static_cast<VidAdurAttributeType>(type);
        const auto it = std::find_if(attributeBars.begin(), attributeBars.end(),
                                     [attribute](const AttributeBar& b) { return b.attributeType == attribute; });
        if (it == attributeBars.end()) {
            Engine::Log::Error("MinimalGenomeGraph: no bar for attribute " + std::to_string(type));
            continue;
        }
        const float value = attributes.GetFromType(attribute);
        // Squeezes 0..1 into minBarSize..1, so a zero value still leaves a visible bar: 0.5 gives
        // 0.5 * 0.8 + 0.2 = 0.6, a negative value gives 0.2 and anything above 1 gives 1.
        it->relativeSize = value < 0.0f ? minBarSize : std::min(value, 1.0f) * (1.0f - minBarSize) + minBarSize;
        UpdateHeight(*it);
    }
}

void MinimalGenomeGraph::Start() {
    AbstractGenomeGraph::Start();
    UpdateAllHeights();
}

Engine::UI::RectTransform* MinimalGenomeGraph::BarsRect() {
    if (!attributeBarsRectTransform)
        if (auto* layout = attributeBarsLayout.Get()) attributeBarsRectTransform = layout->GetRectTransform();
    return attributeBarsRectTransform.Get();
}

void MinimalGenomeGraph::UpdateHeight(const AttributeBar& bar) {
    Engine::UI::Image* image = bar.bar.Get();
    Engine::UI::RectTransform* row = BarsRect();
    if (!image || !row) return;
    image->GetRectTransform()->SetSizeWithCurrentAnchors(1, row->GetSize().y * bar.relativeSize);
}

void MinimalGenomeGraph::UpdateAllHeights() {
    for (const AttributeBar& bar : attributeBars) UpdateHeight(bar);
}

void MinimalGenomeGraph::OnRectTransformDimensionsChange() {
    Engine::UI::RectTransform* own = GetRectTransform();
    if (!own) return;
    const float w = own->GetSize().x;
    // The bar detail below divides by the width, so an empty rectangle keeps the previous layout.
    if (w <= 0.0f) return;
    // Spacing grows with the width while the pixel multiplier shrinks: at width 256 they are 7.5
    // and 4.
    if (auto* layout = attributeBarsLayout.Get()) layout->SetSpacing(w / defaultWidth * defaultSpacing);
    if (Engine::UI::RectTransform* row = BarsRect()) row->SetSizeWithCurrentAnchors(0, w * relativeBarsHeight);
    for (const AttributeBar& bar : attributeBars)
        if (auto* image = bar.bar.Get()) image->SetPixelsPerUnitMultiplier(defaultWidth / w * defaultBarPixelsPerUnitMultiplier);
    UpdateAllHeights();
}

}  // namespace TARN::UI::Components
