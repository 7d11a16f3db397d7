/*
 * Wires the optional popup button and text once at start, and sends the stored genome along when
 * the button is clicked.
 */
#include "ui/vidadur/AbstractGenomeGraph.h"

#include "app/popups/PopUpsController.h"
#include "engine/kernel/GameObject.h"

namespace TARN::UI::Components {

void AbstractGenomeGraph::Start() {
    if (auto* text = popupText.Get()) text->GetGameObject()->SetActive(enableDetailPopup);
    if (auto* button = genomePopupButton.Get()) {
        if (enableDetailPopup) button->onClick.AddListener([this] { OpenDetailPopup(); });
        // A button on the graph's own object is left alone, since deactivating it would hide the
        // whole graph.
        if (button->GetGameObject() != GetGameObject()) button->GetGameObject()->SetActive(enableDetailPopup);
    }
}

void AbstractGenomeGraph::OnDestroy() {
    // The click listener captures a bare this, so it must be gone before the graph is.
    if (auto* button = genomePopupButton.Get(); button && enableDetailPopup) button->onClick.RemoveAllListeners();
}

void AbstractGenomeGraph::OpenDetailPopup() {
    if (auto* popups = PopUpsController::Get()) popups->ShowWithName(DETAIL_POPUP, _attributes);
}

}  // namespace TARN::UI::Components
