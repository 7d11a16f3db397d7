/*
 * Registers the intro's two types, skipping those already known, and gives the match a hook that
 * hides the intro.
 */
#include "screens/intro/IntroScreenTypes.h"

#include "engine/kernel/TypeRegistry.h"
#include "match/game/TARNGame.h"
#include "screens/intro/CinematicIntro3D.h"
#include "screens/intro/Screen_FootbalIntro.h"

namespace TARN::Screens {

void RegisterIntroScreenTypes() {
    if (!Engine::TypeRegistry::Of<CinematicIntro3D>())
        Engine::TypeRegistry::Register<CinematicIntro3D>("CinematicIntro3D");
    if (!Engine::TypeRegistry::Of<Screen_FootbalIntro>())
        Engine::TypeRegistry::Register<Screen_FootbalIntro>("Screen_FootbalIntro");
    // A player's kick-off hides the intro that may still show.
    Game::TARNGame::seams.hideIntro = [] {
        // Looked up at each call, since the stored lambda captures nothing and the scene may have
        // no intro by then.
        if (CinematicIntro3D* intro = CinematicIntro3D::Current()) intro->Hide();
    };
}

}  // namespace TARN::Screens
