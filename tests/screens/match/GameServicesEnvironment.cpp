// The screens run inside the game's own set-up: its types, start-up hooks
// (the tick loop, the popup stack, the event system) and match seams,
// installed once for the whole test binary as the program installs them.
#include <gtest/gtest.h>

#include "main/GameStartup.h"

namespace {

class GameServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { TARN::InstallGameServices(); }
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameServicesEnvironment);

}  // namespace
