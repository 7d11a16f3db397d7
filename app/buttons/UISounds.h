#pragma once
// The two interface clips the shell plays itself: the window-close clip (back
// button, a popup closed with sound) and the low-priority clip (every popup
// shown). Played once at volume 1 through the sound service.
namespace TARN::UI::UISounds {

inline constexpr const char* windowCloseClip = "Sounds/UI/WindowClose";
inline constexpr const char* lowPriorityClip = "Sounds/UI/LowPriority";

void PlayOnce(const char* clip);

}  // namespace TARN::UI::UISounds
