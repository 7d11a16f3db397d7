#pragma once
// The pawn's animation trigger names, and the indexed list of seven of them
// that animation code refers to by number ("Idle" has no index).
#include <array>
#include <string_view>

namespace TARN::Player::Visuals {

struct FormAnimationTriggers {
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Kick = "Shoot";
    static constexpr std::string_view Tackle = "Tackle";
    static constexpr std::string_view Celebrate = "Celebrate";
    static constexpr std::string_view Dizzy = "Dizzy";
    static constexpr std::string_view PassLeft = "PassLeft";
    static constexpr std::string_view Sad = "Sad";
    static constexpr std::string_view PowerUp = "PowerUp";
    static constexpr std::array<std::string_view, 7> Indexed{Kick,     Tackle, Celebrate, Dizzy,
                                                             PassLeft, Sad,    PowerUp};

    // -1 when the name has no index.
    static int GetTriggerIndex(std::string_view trigger) {
        for (std::size_t i = 0; i < Indexed.size(); ++i)
            if (Indexed[i] == trigger) return static_cast<int>(i);
        return -1;
    }
    // Empty for an index outside 0 to 6.
    static std::string_view GetTriggerFromIndex(int index) {
        return index >= 0 && index < static_cast<int>(Indexed.size())
                   ? Indexed[static_cast<std::size_t>(index)]
                   : std::string_view();
    }
};

}  // namespace TARN::Player::Visuals
