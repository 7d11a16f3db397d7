// The clipboard copy of StringUtil, on SDL.
#include <SDL2/SDL.h>

#include "core/util/StringUtil.h"
#include "engine/base/Log.h"

namespace QEL::Core::Util {

bool StringUtil::CopyStringToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Engine::Log::Warning(std::string("CopyStringToClipboard: no clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace QEL::Core::Util
