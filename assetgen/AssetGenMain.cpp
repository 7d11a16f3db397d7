// tarn_assetgen: writes the generated content into the packaged data folder
// of the build tree.
//
//   tarn_assetgen --out <content folder> [--arena-skins id,id,...]
//
// Exit code 0 on success, 1 on a failure (printed), 2 on a usage error.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "assetgen/BundlePacker.h"

namespace {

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
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--arena-skins" && i + 1 < argc) {
            arenaSkins = SplitList(argv[++i]);
        } else {
            std::fprintf(stderr, "tarn_assetgen: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: tarn_assetgen --out <content folder> [--arena-skins id,id,...]\n");
        return 2;
    }

    TARN::AssetGen::BundlePacker packer(std::filesystem::path(out) / "Bundles");
    if (!packer.WriteAll(arenaSkins)) {
        std::fprintf(stderr, "tarn_assetgen: %s\n", packer.Error().c_str());
        return 1;
    }
    return 0;
}
