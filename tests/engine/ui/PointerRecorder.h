/*
 * Two components implement the pointer handler interfaces and the drag handler interfaces, and
 * their callbacks go through a private or protected Write that appends one line of text. The log
 * is handed in from outside through a shared pointer, so recorders on several objects can fill the
 * same one and their lines then stand in the order of the calls. Drag callbacks also store the
 * movement they were given.
 */
#pragma once
// A component that writes down every pointer event it receives, as
// "Name:Event", into a log shared by the test.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/interaction/EventHandlers.h"
#include "engine/ui/interaction/PointerEventData.h"

namespace UITests {

struct PointerLog {
    std::vector<std::string> lines;
    // One entry for each Drag line, in the same order; BeginDrag and EndDrag add none.
    std::vector<glm::vec2> dragDeltas;
};

class PointerRecorder : public Engine::Behaviour,
                        public Engine::UI::IPointerEnterHandler,
                        public Engine::UI::IPointerExitHandler,
                        public Engine::UI::IPointerDownHandler,
                        public Engine::UI::IPointerUpHandler,
                        public Engine::UI::IPointerClickHandler {
public:
    // Must be set after the component is added; while it is null, events are dropped without an
    // error.
    std::shared_ptr<PointerLog> log;
    void OnPointerEnter(Engine::UI::PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(Engine::UI::PointerEventData&) override { Write("Exit"); }
    void OnPointerDown(Engine::UI::PointerEventData&) override { Write("Down"); }
    void OnPointerUp(Engine::UI::PointerEventData&) override { Write("Up"); }
    void OnPointerClick(Engine::UI::PointerEventData&) override { Write("Click"); }

protected:
    void Write(const std::string& what) {
        if (log) log->lines.push_back(GetGameObject()->GetName() + ":" + what);
    }
};

// Kept apart from PointerRecorder so that an object can take clicks without also being a drag
// handler.
class DragRecorder : public Engine::Behaviour,
                     public Engine::UI::IBeginDragHandler,
                     public Engine::UI::IDragHandler,
                     public Engine::UI::IEndDragHandler {
public:
    std::shared_ptr<PointerLog> log;
    void OnBeginDrag(Engine::UI::PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(Engine::UI::PointerEventData& e) override {
        Write("Drag");
        if (log) log->dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(Engine::UI::PointerEventData&) override { Write("EndDrag"); }

private:
    void Write(const std::string& what) {
        if (log) log->lines.push_back(GetGameObject()->GetName() + ":" + what);
    }
};

}  // namespace UITests
