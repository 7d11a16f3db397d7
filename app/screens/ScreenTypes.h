#pragma once
// Registers the navigation components and the shell's screens under their
// template names (with the button types they use). Safe to call more than once.
namespace TARN::UI {

void RegisterScreenTypes();

}  // namespace TARN::UI
