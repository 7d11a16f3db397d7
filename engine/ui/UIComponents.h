#pragma once
// Registers the toolkit's component types under their template names
// ("Canvas", "Image", ...). Safe to call more than once.
namespace Engine::UI {

void RegisterUIComponentTypes();

}  // namespace Engine::UI
