#pragma once
// Writes the asset bundles the game expects to find in its packaged
// "Bundles" folder: the general bundle, the two character rigs and one skin
// per arena. The two rigs carry the generated character rigs
// (assetgen/characters); the others, until their content is generated, hold
// a single placeholder template with the name the game loads it by, so every
// lookup of the game succeeds and yields an empty object tree.
#include <filesystem>
#include <string>
#include <vector>

namespace TARN::AssetGen {

class BundlePacker {
public:
    // `bundlesFolder` is created when missing.
    explicit BundlePacker(std::filesystem::path bundlesFolder);

    // One bundle with one template asset `assetName`, whose object tree is
    // named `objectName`. False, with the reason in Error(), on failure.
    bool WritePlaceholderBundle(const std::string& bundleName, const std::string& assetName,
                                const std::string& objectName);

    // The fixed bundles plus "arenaskin_<id>" for each id. Stops at the first failure.
    bool WriteAll(const std::vector<std::string>& arenaSkinIds);

    const std::string& Error() const { return _error; }

private:
    std::filesystem::path _folder;
    std::string _error;
};

}  // namespace TARN::AssetGen
