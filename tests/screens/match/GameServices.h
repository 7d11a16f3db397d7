#pragma once
// The match screens run inside the game's own set-up: its types, start-up
// hooks (the tick loop, the popup stack, the event system) and match seams,
// installed once per process as the program installs them. Only the match
// screens' tests ask for it: it also mirrors the log as a batch-mode run
// does, ending the process on a logged error, which other screens' tests
// log on purpose.
#include "main/GameStartup.h"

inline void EnsureGameServices() {
    static const bool installed = (TARN::InstallGameServices(), true);
    (void)installed;
}
