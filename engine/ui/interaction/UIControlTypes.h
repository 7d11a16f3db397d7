#pragma once
// Registers the event system, the controls, the layout components and the
// widgets under their template names ("Button", "VerticalLayoutGroup",
// "ScrollRect", "Dropdown", ...). Safe to call more than once; call it with
// RegisterUIComponentTypes before loading templates that name them.
namespace Engine::UI {

void RegisterUIControlTypes();

}  // namespace Engine::UI
