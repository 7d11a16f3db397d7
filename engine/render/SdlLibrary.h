#pragma once
// SDL2 is opened on the first SDL call (see engine/base/SharedLibrary.h):
// a batch run never makes one, so it never maps SDL and the display, sound
// and input libraries behind it. SdlLibrary.cpp defines each SDL function
// the program and its tests call, forwarding to the library.
#include "engine/base/SharedLibrary.h"

namespace Engine {

SharedLibrary& SdlLibrary();

}  // namespace Engine
