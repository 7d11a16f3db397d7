/*
 * Checks the ONNX policy loader and its runner against models generated by the Python script. The
 * manifest drives much of it: it lists the models with sample inputs and expected outputs, and the
 * broken files with the error text they should give. Further tests feed the loader damaged bytes,
 * push NaN through the network, count allocations during a run and share one model between
 * threads. Tests begin with REQUIRE_MODELS, which triggers the generation on first use.
 */
#include "AllocationCounter.h"
#include "GeneratedModels.h"

#include "engine/ml/onnx/PolicyModel.h"
#include "engine/ml/onnx/PolicyRunner.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <thread>

namespace Engine::ML {
namespace {

using Testing::Models;

// A macro and not a function, because GTEST_SKIP returns from the function it stands in, and that
// has to be the test body itself.
#define REQUIRE_MODELS()                                                  \
    do {                                                                  \
        if (Models().folder.empty()) GTEST_SKIP() << Models().skipReason; \
    } while (0)

using Observation = std::array<float, PolicyModel::kInputSize>;
using Actions = std::array<float, PolicyModel::kOutputSize>;

std::filesystem::path ModelFile(const std::string& name) {
    return Models().folder / (name + ".onnx");
}

// The reference points into the static manifest, so it stays valid for the whole run. An unknown
// name throws, which fails the test instead of quietly checking nothing.
const nlohmann::json& Entry(const std::string& name) {
    for (const auto& m : Models().manifest["models"])
        if (m["name"] == name) return m;
    throw std::runtime_error("no generated model " + name);
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<char> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::vector<char>& bytes) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are flushed
    // before the caller loads the file.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The manifest sample has to hold at least kInputSize numbers, since the loop takes its length
// from the array and not from the JSON.
Observation SampleInput(const nlohmann::json& entry, std::size_t sample) {
    Observation in{};
    const auto& values = entry["inputs"][sample];
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = values[i].get<float>();
    return in;
}

// Within 1e-5 absolute plus 1e-5 relative of numpy's float32 result.
void ExpectNear(const Actions& actual, const nlohmann::json& expected) {
    // Guards the indexing below. ASSERT leaves just this helper, so the calling test carries on
    // with its next sample.
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const float want = expected[i].get<float>();
        // The relative part matters for large values: a reference of 100 allows about 0.00101,
        // while one of 0 allows 0.00001.
        EXPECT_NEAR(actual[i], want, 1e-5f + 1e-5f * std::fabs(want)) << "action " << i;
    }
}

TEST(PolicyModel, GeneratedModelsMatchTheirNumpyReference) {
    REQUIRE_MODELS();
    for (const auto& entry : Models().manifest["models"]) {
        const std::string name = entry["name"];
        SCOPED_TRACE(name);
        std::shared_ptr<const PolicyModel> model;
        ASSERT_NO_THROW(model = PolicyModel::Load(Models().folder / entry["file"].get<std::string>()));
        EXPECT_EQ(model->Name(), name);
        EXPECT_EQ(model->OutputName(), entry["output"].get<std::string>());
        // One runner serves every sample of the model, so anything left over from an earlier run
        // would show up as a wrong result in a later one.
        PolicyRunner runner(model);
        for (std::size_t s = 0; s < entry["inputs"].size(); ++s) {
            SCOPED_TRACE("sample " + std::to_string(s));
            const Observation in = SampleInput(entry, s);
            Actions out{};
            runner.Run(in, out);
            ExpectNear(out, entry["expected"][s]);
        }
        // Constants are looked up by name and compared exactly, without the tolerance used for
        // scores. The null check comes first because the next line dereferences the pointer.
        for (const auto& [constant, values] : entry["constants"].items()) {
            const std::vector<float>* actual = model->ConstantOutput(constant);
            ASSERT_NE(actual, nullptr) << constant;
            EXPECT_EQ(*actual, values.get<std::vector<float>>()) << constant;
        }
    }
}

// Whole layers become one kernel each: bias adds and activations (Swish
// written as Mul(x, Sigmoid(x)) included) run in the matrix product's epilogue.
TEST(PolicyModel, LayersFuseIntoOneStepEach) {
    REQUIRE_MODELS();
    // The counts are exact, so a fusion that stops happening fails here even though the scores
    // stay right. If the Tanh of matmul_tanh became a step of its own, the count would be 3 and
    // not 2.
    const struct {
        const char* model;
        std::size_t steps;
    } cases[] = {
        {"gemm_relu", 3},     // three layers
        {"matmul_tanh", 2},   // MatMul + Add + Tanh, MatMul + Sub
        {"normalised", 6},    // Sub, Div, Clip, three layers; the sampling branch is dropped
        {"legacy_opset", 4},  // Clip, the slice's copy, Softmax, layer; reshapes cost nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(PolicyModel::Load(ModelFile(c.model))->StepCount(), c.steps) << c.model;
}

TEST(PolicyModel, BrokenModelsFailWithAMessageSayingWhy) {
    REQUIRE_MODELS();
    for (const auto& entry : Models().manifest["broken"]) {
        const std::string name = entry["name"];
        const std::string why = entry["error"];
        // The message must contain the reason given in the manifest and the file name. An
        // exception of another type is not caught here and fails the test.
        try {
            PolicyModel::Load(Models().folder / entry["file"].get<std::string>());
            ADD_FAILURE() << name << " loaded";
        } catch (const ModelLoadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(why), std::string::npos) << name << ": " << message;
            EXPECT_NE(message.find(name + ".onnx"), std::string::npos) << "names the file: " << message;
        }
    }
}

TEST(PolicyModel, DamagedOrForeignFilesFailToLoad) {
    REQUIRE_MODELS();
    const std::vector<char> good = ReadBytes(ModelFile("normalised"));
    const std::string text = "not a model, just some text\n";
    // The cut files are prefixes of a model that loads, so what is wrong with them is the missing
    // end. The hardest to notice lacks a single byte.
    const struct {
        const char* label;
        std::vector<char> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {text.begin(), text.end()}},
        {"first byte only", {good.begin(), good.begin() + 1}},
        {"first third", {good.begin(), good.begin() + good.size() / 3}},
        {"half", {good.begin(), good.begin() + good.size() / 2}},
        {"all but the last byte", {good.begin(), good.end() - 1}},
    };
    // Every case overwrites this one file, which sits in the generated folder and disappears with
    // it.
    const auto file = Models().folder / "damaged.onnx";
    for (const auto& c : cases) {
        WriteBytes(file, c.bytes);
        EXPECT_THROW(PolicyModel::Load(file), ModelLoadError) << c.label;
    }
    EXPECT_THROW(PolicyModel::Load(Models().folder / "missing.onnx"), ModelLoadError);
    EXPECT_THROW(PolicyModel::Load(Models().folder), ModelLoadError) << "a folder";
}

// Flipped bytes anywhere in the file: the load either fails with
// ModelLoadError or gives a model that runs; it never crashes.
TEST(PolicyModel, CorruptedBytesNeverCrashTheLoader) {
    REQUIRE_MODELS();
    for (const char* name : {"shape_paths", "normalised"}) {
        const std::vector<char> good = ReadBytes(ModelFile(name));
        int rejected = 0;
        for (std::size_t k = 0; k < 300; ++k) {
            std::vector<char> bytes = good;
            // The large stride scatters the damage over the file and is the same on every run, so
            // a failure can be repeated. In a file of 10000 bytes, k = 1 hits byte 7919 and k = 2
            // hits 15838 - 10000 = 5838.
            const std::size_t at = (k * 7919) % bytes.size();
            // The mask is never zero, so the byte always changes. k = 1 flips one bit (0x02), k =
            // 0 gives 0x01 ^ 0x7f = 0x7e, and k = 15 gives 0x80 ^ 0x7f = 0xff.
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << (k % 8)) ^ (k % 3 == 0 ? 0x7f : 0));
            try {
                auto model = PolicyModel::FromBytes(std::as_bytes(std::span(bytes)), name);
                PolicyRunner runner(model);
                Observation in{};
                Actions out{};
                // Damage that passes the load may first matter when the model runs, so an accepted
                // model is run once. Its scores are not checked, since a changed weight can still
                // be a valid one.
                runner.Run(in, out);
            } catch (const ModelLoadError&) {
                ++rejected;
            }
        }
        // Without this the test would also pass if the loader accepted every damaged file.
        EXPECT_GT(rejected, 0) << name;
    }
}

// A NaN in the observation must reach every score, through the normalising
// Clip and every activation, instead of turning into plausible numbers.
TEST(PolicyModel, NaNObservationsGiveNaNScores) {
    REQUIRE_MODELS();
    for (const char* name : {"gemm_relu", "matmul_tanh", "normalised", "unary_Sigmoid", "unary_Softplus"}) {
        PolicyRunner runner(PolicyModel::Load(ModelFile(name)));
        Observation in = SampleInput(Entry(name), 0);
        // A single NaN slot has to spoil every score. Clamps and activations built on comparisons
        // can lose it, because a comparison with NaN is false and the code then picks a bound.
        in[0] = std::numeric_limits<float>::quiet_NaN();
        Actions out{};
        runner.Run(in, out);
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_TRUE(std::isnan(out[i])) << name << " action " << i;
    }
}

TEST(PolicyModel, DecisionsDoNotAllocate) {
    REQUIRE_MODELS();
    for (const char* name : {"gemm_relu", "normalised", "shape_paths"}) {
        PolicyRunner runner(PolicyModel::Load(ModelFile(name)));
        Observation in = SampleInput(Entry(name), 0);
        Actions out{};
        // The first run stays outside the count, so buffers set up on first use are allowed. The
        // ten runs after it must not allocate at all.
        runner.Run(in, out);
        // The counter belongs to the calling thread, so what other threads allocate meanwhile does
        // not disturb the comparison.
        const std::size_t before = Testing::ThreadAllocations();
        for (int i = 0; i < 10; ++i) runner.Run(in, out);
        EXPECT_EQ(Testing::ThreadAllocations(), before) << name;
    }
}

// One loaded model, one runner per thread: results equal the reference on
// every thread, so runners share nothing they write.
TEST(PolicyModel, RunnersOnSeveralThreadsShareOneModel) {
    REQUIRE_MODELS();
    const auto& entry = Entry("normalised");
    auto model = PolicyModel::Load(ModelFile("normalised"));
    std::vector<std::thread> threads;
    // Each thread writes just its own element, so no lock is needed, and the main thread reads
    // them after the joins.
    std::array<int, 4> mismatches{};
    for (std::size_t t = 0; t < mismatches.size(); ++t) {
        // t is captured by value because the loop goes on changing it. The rest is captured by
        // reference and outlives the threads, which are joined in this same scope.
        threads.emplace_back([&, t] {
            PolicyRunner runner(model);
            for (int round = 0; round < 200; ++round) {
                // The threads start on different samples, thread 0 on sample 0 and thread 1 on
                // sample 1. If runners shared a scratch buffer, they would tend to overwrite it
                // with differing data.
                const std::size_t s = (t + round) % entry["inputs"].size();
                const Observation in = SampleInput(entry, s);
                Actions out{};
                runner.Run(in, out);
                for (std::size_t i = 0; i < out.size(); ++i) {
                    const float want = entry["expected"][s][i].get<float>();
                    // The same tolerance as ExpectNear, but counted, so a failure prints one total
                    // per thread and not thousands of lines.
                    if (std::fabs(out[i] - want) > 1e-5f + 1e-5f * std::fabs(want)) ++mismatches[t];
                }
            }
        });
    }
    for (auto& t : threads) t.join();
    for (std::size_t t = 0; t < mismatches.size(); ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace Engine::ML
