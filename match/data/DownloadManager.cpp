/*
 * Checks the folder name and hands the download to the shared runner, which reports through the
 * callback.
 */
#include "match/data/DownloadManager.h"

#include <filesystem>

#include "engine/base/FileSystem.h"

namespace QEL::AI::Data {

void DownloadManager::DownloadToStreamingAssets(const std::string& sourcePath, const std::string& folderName,
                                                DownloadRunner::Callback callback) {
    const std::filesystem::path folder(folderName);
    bool inside = !folder.is_absolute();
    // Compared element by element, so "a/../b" is refused while a folder called "a..b" passes. An
    // empty name also passes and means the packaged folder itself.
    for (const auto& part : folder)
        if (part == "..") inside = false;
    if (!inside) {
        if (callback)
            callback({false, "Cannot download asset - folder " + folderName + " is outside the packaged data",
                      ""});
        return;
    }
    DownloadRunner* runner = DownloadRunner::Instance();
    runner->StartCoroutine(
        runner->DownloadAsset(sourcePath, Engine::FileSystem::ContentDir() / folder, std::move(callback)));
}

}  // namespace QEL::AI::Data
