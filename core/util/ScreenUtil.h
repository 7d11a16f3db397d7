#pragma once
// The orientations the game allows. A desktop window does not rotate, so
// these only record the wish (for code that asks) and log it; the sign-in
// page still asks for portrait and the game for landscape, as on a phone.
namespace TARN::Util {

enum class ScreenOrientation { Landscape, Portrait };

class ScreenUtil {
public:
    // Both landscape orientations, with automatic rotation (the game's own).
    static void SetAutoRotateToLandscape();
    // Portrait and upside-down portrait (while the sign-in page shows).
    static void SetAutoRotateToPortrait();
    static ScreenOrientation GetAllowedOrientation();
};

}  // namespace TARN::Util
