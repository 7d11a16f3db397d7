#include "match/eventlog/InstanceShutdown.h"

#include <cstdio>
#include <cstdlib>

namespace TARN::Scripts::Misc {

void InstanceShutdown::ShutDown(int exitCode) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}

}  // namespace TARN::Scripts::Misc
