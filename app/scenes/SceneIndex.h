#pragma once
// The four scenes of the game, by their build numbers.
namespace TARN::Scenes {

struct SceneIndex {
    static constexpr int auth = 0;         // start-up and sign-in
    static constexpr int reveal = 1;       // the character reveal
    static constexpr int mainMenu = 2;     // the menus
    static constexpr int footballGame = 3; // the match
};

}  // namespace TARN::Scenes
