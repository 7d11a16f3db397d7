#pragma once
// The genome as six labelled bars whose heights and numbers show the
// values; one attribute can be highlighted (the detail popup's pages).
#include <vector>

#include <glm/vec2.hpp>

#include "data/backend/api/models/VidAdurAttributeType.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/TARNLocalizationKeySelector.h"
#include "ui/vidadur/AbstractGenomeGraph.h"

namespace TARN::UI::Components {

class AttributeBar : public Engine::Behaviour {
public:
    static constexpr float HIGHLIGHT_DIM_ALPHA = 0.4f;

    VidAdurAttributeType attribute = VidAdurAttributeType::Stamina;
    glm::vec2 barSizeMinMax{20.0f, 95.0f};  // bar height at 0 and at full
    Engine::Ref<Engine::UI::Text> attributeText;  // the number
    Engine::Ref<TARNUIText> lableText;            // the attribute's name
    Engine::Ref<Engine::UI::Image> attributeBar;  // its height shows the value
    Localization::TARNLocalizationKeySelector lableKey{Localization::TARNLocalizationKeySelector::KeyType::LABEL};

    void Initialize(float attributeValue);
    // The bar object's group alpha (highlighting).
    void SetGroupAlpha(float alpha);

    static void DescribeFields(auto& t) {
        t.Field("attribute", &AttributeBar::attribute)
            .Field("barSizeMinMax", &AttributeBar::barSizeMinMax)
            .Field("attributeText", &AttributeBar::attributeText)
            .Field("lableText", &AttributeBar::lableText)
            .Field("attributeBar", &AttributeBar::attributeBar)
            .Field("lableKey", &AttributeBar::lableKey);
    }
};

class CharacterGenomeGraph : public AbstractGenomeGraph {
public:
    std::vector<Engine::Ref<AttributeBar>> attributeBars;

    void Set(const GenomeAttributes& attributes) override;
    void SetHighlight(VidAdurAttributeType highlightedAttribute);
    void UnsetHighlight();

    static void DescribeFields(auto& t) {
        AbstractGenomeGraph::DescribeFields(t);
        t.Field("attributeBars", &CharacterGenomeGraph::attributeBars);
    }
};

}  // namespace TARN::UI::Components
