// Reading backend answers into records: the full user profile (the largest
// answer the client reads on every refresh) and the skill catalogue.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/backend/api/models/SkillResult.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/backend/json/JsonRecord.h"

namespace {

// Finds the fixture relative to this source file's path at compile time, so the source tree has to
// be reachable when the benchmark runs. A file that cannot be opened yields an empty string, which
// the parse benchmarks take as missing.
std::string ReadFixture(const char* name) {
    const auto path =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "data" / "fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_ParseUserProfile(benchmark::State& state) {
    const std::string text = ReadFixture("profile.json");
    if (text.empty()) {
        state.SkipWithError("profile.json fixture not found");
        return;
    }
    for (auto _ : state) {
        // The record is also destroyed within the iteration, so the time covers building and
        // freeing it.
        auto result = TARN::Json::FromJson<TARN::UserProfileResult>(text);
        benchmark::DoNotOptimize(result.data);
    }
    // Total bytes over all iterations, from which the library reports throughput. The cast to 64
    // bits comes before the multiplication, so long runs do not overflow a narrower type.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseUserProfile);

void BM_ParseSkillCatalogue(benchmark::State& state) {
    const std::string text = ReadFixture("skills.json");
    if (text.empty()) {
        state.SkipWithError("skills.json fixture not found");
        return;
    }
    // The text was read before the loop, so no file access is timed.
    for (auto _ : state) {
        auto result = TARN::Json::FromJson<TARN::SkillCatalogue>(text);
        benchmark::DoNotOptimize(result.data);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseSkillCatalogue);

void BM_WriteUserProfile(benchmark::State& state) {
    // Parsed once, up front; the loop then measures writing alone. Only data is kept from the
    // temporary result, and it has to be checked before it is dereferenced below.
    const auto profile = TARN::Json::FromJson<TARN::UserProfileResult>(ReadFixture("profile.json")).data;
    if (!profile) {
        state.SkipWithError("profile.json fixture not readable");
        return;
    }
    for (auto _ : state) {
        std::string text = TARN::Json::ToJson(*profile);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_WriteUserProfile);

}  // namespace
