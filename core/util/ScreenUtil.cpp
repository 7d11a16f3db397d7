#include "core/util/ScreenUtil.h"

#include "engine/base/Log.h"

namespace TARN::Util {
namespace {
ScreenOrientation g_allowed = ScreenOrientation::Landscape;
}

void ScreenUtil::SetAutoRotateToLandscape() {
    g_allowed = ScreenOrientation::Landscape;
    Engine::Log::Info("ScreenUtil: landscape orientations allowed (the desktop window does not rotate)");
}

void ScreenUtil::SetAutoRotateToPortrait() {
    g_allowed = ScreenOrientation::Portrait;
    Engine::Log::Info("ScreenUtil: portrait orientations allowed (the desktop window does not rotate)");
}

ScreenOrientation ScreenUtil::GetAllowedOrientation() {
    return g_allowed;
}

}  // namespace TARN::Util
