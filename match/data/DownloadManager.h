#pragma once
// Downloads a file into a folder of the packaged data (a development tool;
// nothing in the game calls it, and an installed game's packaged folder is
// read-only, so there the save fails and is reported as such).
#include <string>

#include "match/data/DownloadRunner.h"

namespace QEL::AI::Data {

class DownloadManager {
public:
    // Destination: the packaged data folder / folderName, which must be a
    // relative path inside it (else the callback gets a failure at once).
    // Runs on DownloadRunner::Instance().
    static void DownloadToStreamingAssets(const std::string& sourcePath, const std::string& folderName,
                                          DownloadRunner::Callback callback);
};

}  // namespace QEL::AI::Data
