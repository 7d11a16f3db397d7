#pragma once
// The loading screen as the sign-in flow sees it: it announces the end of
// its work on onLoadingCompleted. This stand-in has nothing to download and
// announces it on its first frame; the screens build the real one.
#include <functional>
#include <vector>

#include "app/screens/ScreenBase.h"

namespace TARN::Screens {

class Screen_LoadingScreen : public UI::ScreenBase {
public:
    std::vector<std::function<void()>> onLoadingCompleted;

    void Start() override {
        const auto listeners = onLoadingCompleted;
        for (const auto& listener : listeners)
            if (listener) listener();
    }
};

}  // namespace TARN::Screens
