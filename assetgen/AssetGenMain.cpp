// tarn_assetgen: writes the generated content into the packaged data folder
// of the build tree.
//
//   tarn_assetgen --out <content folder> [--arena-skins id,id,...]
//                 [--attack-policies id,...] [--defence-policies id,...]
//                 [--teamwork-policies id,...]
//   tarn_assetgen --out <content folder> --sounds <arena internal name,...>
//                 (only the sounds and music, a step of its own in the build)
//
// Exit code 0 on success, 1 on a failure (printed), 2 on a usage error.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "assetgen/BundlePacker.h"
#include "assetgen/characters/ColorTableWriter.h"
#include "assetgen/characters/PatternWriter.h"
#include "assetgen/PolicyModelWriter.h"
#include "assetgen/animation/CharacterClipWriter.h"
#include "assetgen/sound/SoundWriter.h"
#include "assetgen/ui/SpriteAtlasWriter.h"

namespace {

// Empty items are dropped, so "a,,b," gives "a" and "b", and an empty text gives an empty list.
// Spaces are kept as part of an item.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) items.push_back(item);
    return items;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::vector<std::string> arenaSkins;
    bool soundsOnly = false;
    std::vector<std::string> musicArenas;
    std::vector<TARN::AssetGen::PolicySpec> policies;
    // Appends to the one shared list, so a policy option may be repeated and the ids keep their
    // command-line order. A repeated --arena-skins or --sounds replaces its earlier list instead.
    const auto addPolicies = [&policies](const std::string& list, TARN::AssetGen::PolicyCategory category) {
        for (auto& id : SplitList(list)) policies.push_back({std::move(id), category});
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option takes the following argument as its value through ++i, whatever that
        // argument looks like.
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--arena-skins" && i + 1 < argc) {
            arenaSkins = SplitList(argv[++i]);
        } else if (arg == "--sounds" && i + 1 < argc) {
            soundsOnly = true;
            musicArenas = SplitList(argv[++i]);
        } else if (arg == "--attack-policies" && i + 1 < argc) {
            addPolicies(argv[++i], TARN::AssetGen::PolicyCategory::Attack);
        } else if (arg == "--defence-policies" && i + 1 < argc) {
            addPolicies(argv[++i], TARN::AssetGen::PolicyCategory::Defence);
        } else if (arg == "--teamwork-policies" && i + 1 < argc) {
            addPolicies(argv[++i], TARN::AssetGen::PolicyCategory::Teamwork);
        } else {
            // A known option in last place, with no value after it, also ends here, because its i
            // + 1 < argc test fails.
            std::fprintf(stderr, "tarn_assetgen: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    // Needed in both modes; an empty value for --out counts as missing.
    if (out.empty()) {
        std::fprintf(stderr,
                     "usage: tarn_assetgen --out <content folder> [--arena-skins id,id,...]"
                     " [--attack-policies id,...] [--defence-policies id,...] [--teamwork-policies id,...]\n");
        return 2;
    }

    // Returns before the other writers, so skin and policy options given along with --sounds are
    // accepted but have no effect.
    if (soundsOnly) {
        std::string soundError;
        if (!TARN::AssetGen::WriteSounds(out, musicArenas, soundError)) {
            std::fprintf(stderr, "tarn_assetgen: %s\n", soundError.c_str());
            return 1;
        }
        return 0;
    }

    // From here the writers run one after another and the first failure ends the program. Nothing
    // here removes what earlier steps wrote, so a failed run can leave the folder partly filled.
    TARN::AssetGen::BundlePacker packer(std::filesystem::path(out) / "Bundles");
    if (!packer.WriteAll(arenaSkins)) {
        std::fprintf(stderr, "tarn_assetgen: %s\n", packer.Error().c_str());
        return 1;
    }
    std::string characterError;
    // The || chain stops at the first writer that fails, so characterError holds that writer's
    // message and the later ones do not run.
    if (!TARN::AssetGen::WriteColorTable(out, characterError) ||
        !TARN::AssetGen::WritePatterns(out, characterError) ||
        !TARN::AssetGen::WriteSpriteAtlas(out, characterError) ||
        !TARN::AssetGen::WriteWidgetAtlas(out, characterError)) {
        std::fprintf(stderr, "tarn_assetgen: %s\n", characterError.c_str());
        return 1;
    }
    TARN::AssetGen::PolicyModelWriter models(std::filesystem::path(out) / "Models");
    // Called even when no policy option was given; the list is then empty.
    if (!models.WriteAll(policies)) {
        std::fprintf(stderr, "tarn_assetgen: %s\n", models.Error().c_str());
        return 1;
    }
    TARN::AssetGen::CharacterClipWriter clips(std::filesystem::path(out) / "Animations");
    if (!clips.WriteAll()) {
        std::fprintf(stderr, "tarn_assetgen: %s\n", clips.Error().c_str());
        return 1;
    }
    return 0;
}
