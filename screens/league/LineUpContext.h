#pragma once
namespace TARN::Screens {

// How the line-up screen was opened (its payload); no payload at all is the
// main menu's way of opening it.
enum class LineUpContext { MainMenuEdit = 0, MatchEdit = 1 };

}  // namespace TARN::Screens
