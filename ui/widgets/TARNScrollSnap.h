#pragma once
// A vertical list of strings that snaps to the nearest row once a drag ends
// (the rename popup's name pickers). Sits on the scroll view's object.
#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/interaction/EventHandlers.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/ScrollRect.h"

namespace TARN::UI {

class TARNScrollSnap : public Engine::Behaviour,
                       public Engine::UI::IBeginDragHandler,
                       public Engine::UI::IEndDragHandler {
public:
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    Engine::Ref<Engine::GameObject> listElement;  // row template with a text below it
    float snapDuration = 0.2f;
    Engine::Ref<Engine::UI::VerticalLayoutGroup> layoutGroup;

    // Builds one row per option and jumps to the selection, clamped to the
    // list (an unknown name's -1 selects the first row).
    void Init(const std::vector<std::string>& options, int selectedOption);
    // Snaps to the row nearest the current position.
    void MoveContent();
    // The selected option ("" for an empty list).
    std::string GetCurrentValue() const;
    int CurrentIndex() const { return _currentIndex; }

    // The normalised vertical position that shows row `index` (1 at the top).
    float PositionOf(int index) const;

    void OnBeginDrag(Engine::UI::PointerEventData&) override;
    void OnEndDrag(Engine::UI::PointerEventData&) override { MoveContent(); }

    static void DescribeFields(auto& t) {
        t.Field("scrollRect", &TARNScrollSnap::scrollRect)
            .Field("listElement", &TARNScrollSnap::listElement)
            .Field("snapDuration", &TARNScrollSnap::snapDuration)
            .Field("layoutGroup", &TARNScrollSnap::layoutGroup);
    }

private:
    int _currentIndex = 0;
    std::vector<std::string> _texts;
    std::shared_ptr<Engine::Tween> tweenAnimation;
};

}  // namespace TARN::UI
