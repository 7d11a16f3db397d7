#pragma once
// FreeType and HarfBuzz are opened with the first font (see
// engine/base/SharedLibrary.h): a headless run draws no text, so it never
// maps them and the image and compression libraries behind them.
// FontLibraries.cpp defines the FT_ and hb_ functions the program and its
// tests call, forwarding to the libraries.
#include "engine/base/SharedLibrary.h"

namespace Engine::Text {

SharedLibrary& FreeTypeLibrary();
SharedLibrary& HarfBuzzLibrary();

}  // namespace Engine::Text
