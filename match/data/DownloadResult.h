#pragma once
// The outcome of one DownloadRunner download, reported to its callback.
#include <string>

namespace QEL::AI::Data {

struct DownloadResult {
    bool success = false;
    std::string errorMessage;  // empty on success
    std::string downloadPath;  // the saved file; empty on failure
};

}  // namespace QEL::AI::Data
