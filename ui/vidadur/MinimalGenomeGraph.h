#pragma once
// The genome as a compact row of bars whose heights are fractions of the
// row's height; spacing, row width and bar detail follow the graph's width.
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "ui/vidadur/AbstractGenomeGraph.h"

namespace TARN::UI::Components {

class MinimalGenomeGraph : public AbstractGenomeGraph {
public:
    static constexpr float defaultWidth = 512.0f;
    static constexpr float defaultSpacing = 15.0f;
    static constexpr float defaultBarPixelsPerUnitMultiplier = 2.0f;
    static constexpr float minBarSize = 0.2f;
    static constexpr float relativeBarsHeight = 0.6f;  // the bar row's width as a share of the graph's

    struct AttributeBar {
        VidAdurAttributeType attributeType = VidAdurAttributeType::Stamina;
        Engine::Ref<Engine::UI::Image> bar;
        float relativeSize = 1.0f;  // of the layout's height

        static void DescribeFields(auto& t) {
            t.Field("attributeType", &AttributeBar::attributeType)
                .Field("bar", &AttributeBar::bar)
                .Field("relativeSize", &AttributeBar::relativeSize);
        }
    };

    std::vector<AttributeBar> attributeBars;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> attributeBarsLayout;

    void Set(const GenomeAttributes& attributes) override;
    void Start() override;
    void OnRectTransformDimensionsChange() override;

    static void DescribeFields(auto& t) {
        AbstractGenomeGraph::DescribeFields(t);
        t.Field("attributeBars", &MinimalGenomeGraph::attributeBars)
            .Field("attributeBarsLayout", &MinimalGenomeGraph::attributeBarsLayout);
    }

private:
    Engine::UI::RectTransform* BarsRect();
    void UpdateHeight(const AttributeBar& bar);
    void UpdateAllHeights();

    Engine::Ref<Engine::UI::RectTransform> attributeBarsRectTransform;  // found on first use
};

}  // namespace TARN::UI::Components
