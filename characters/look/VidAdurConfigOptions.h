#pragma once
// The unlock lists of the body modules: which module numbers exist per type
// when the configurator applies them (see VidAdurConfigurator).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TARN::Character::DudAzezi {

struct VidAdurConfigOptions {
    std::vector<std::int32_t> unlockedToppers;
    std::vector<std::int32_t> unlockedHeads;
    std::vector<std::int32_t> unlockedEyes;
    std::vector<std::int32_t> unlockedTops;
    std::vector<std::int32_t> unlockedBottoms;
    std::vector<std::int32_t> unlockedFootwear;

    // Throws std::runtime_error "invalid Json. Cannot convert to
    // VidAdurConfigOptions" when the text is not a JSON object.
    static std::shared_ptr<VidAdurConfigOptions> Create(const std::string& json);
    // Throws "<path> not found - cannot Load VidAdurConfigOptions" when the
    // file cannot be read.
    static std::shared_ptr<VidAdurConfigOptions> CreateFromFile(const std::string& path);
    // Indented JSON.
    std::string GetJSON() const;

    static void DescribeFields(auto& t) {
        t.Field("unlockedToppers", &VidAdurConfigOptions::unlockedToppers)
            .Field("unlockedHeads", &VidAdurConfigOptions::unlockedHeads)
            .Field("unlockedEyes", &VidAdurConfigOptions::unlockedEyes)
            .Field("unlockedTops", &VidAdurConfigOptions::unlockedTops)
            .Field("unlockedBottoms", &VidAdurConfigOptions::unlockedBottoms)
            .Field("unlockedFootwear", &VidAdurConfigOptions::unlockedFootwear);
    }
};

}  // namespace TARN::Character::DudAzezi
