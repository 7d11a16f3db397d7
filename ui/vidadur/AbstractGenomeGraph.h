#pragma once
// The base of the three genome graphs: keeps the genome last shown and,
// when the designer enables it, opens the genome detail popup with it.
#include <memory>

#include "data/backend/api/models/GenomeAttributes.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/interaction/Button.h"
#include "localization/components/TARNText.h"

namespace TARN::UI::Components {

class AbstractGenomeGraph : public Engine::UI::UIBehaviour {
public:
    static constexpr const char* DETAIL_POPUP = "Popup_GenomeDetails";

    bool enableDetailPopup = true;
    Engine::Ref<Engine::UI::Button> genomePopupButton;  // may be absent
    Engine::Ref<TARNUIText> popupText;                  // may be absent

    // Subclasses store the genome first, then draw it.
    virtual void Set(const GenomeAttributes& attributes) { _attributes = attributes; }
    const GenomeAttributes& Attributes() const { return _attributes; }

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("enableDetailPopup", &AbstractGenomeGraph::enableDetailPopup)
            .Field("genomePopupButton", &AbstractGenomeGraph::genomePopupButton)
            .Field("popupText", &AbstractGenomeGraph::popupText);
    }

protected:
    // Opens the detail popup with the genome shown. The payload goes with
    // the one show call, so the popup's show step runs once, with the genome.
    void OpenDetailPopup();

    GenomeAttributes _attributes;
};

// Scores and bar sizes come from values meant to lie in 0..1; the backend's
// missing-member default (10) and bad data must not index past a graph.
inline float ClampGenomeValue(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

}  // namespace TARN::UI::Components
