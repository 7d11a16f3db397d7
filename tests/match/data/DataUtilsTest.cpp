// How DataUtils and NNModelUtil find, refuse and report settings files and
// policy models, on small packaged and writable folders of their own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/config/Configs.h"
#include "data/backend/api/BackendSettings.h"
#include "engine/base/FileSystem.h"
#include "match/data/AgentDataException.h"
#include "match/data/DataUtils.h"
#include "match/data/NNModelException.h"
#include "match/data/NNModelUtil.h"
#include "tests/support/TempFolder.h"

using QEL::AI::Data::AgentDataException;
using QEL::AI::Data::DataUtils;
using QEL::AI::Data::NNModelException;
using QEL::AI::Data::NNModelUtil;
namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, so a test can name any path. Binary mode keeps the size equal
// to the text's length, which the "kept" file relies on.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// <temp>/app/content is the packaged folder (so DATA_PATH is
// <temp>/app/- Pipeline/Data), <temp>/data the writable one. A real shipped
// model serves as the good file.
class ModelFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the override is set; afterwards ContentDir would point into the empty
        // temporary folder. The assertion stops the test when the model has not been built.
        const fs::path shipped = Engine::FileSystem::ContentDir() / "Models" / "offense_01_1.onnx";
        ASSERT_TRUE(fs::is_regular_file(shipped)) << "run under ctest after building tarn_generated_content";
        _goodModel = shipped;
        Engine::FileSystem::SetContentDirOverride(Content());
        Engine::FileSystem::SetDataDirOverride(Writable());
        // Creates the content folder only. No Models folder exists until a test places a file
        // there, which lets a test cover the case where it is missing.
        fs::create_directories(Content());
    }
    void TearDown() override {
        Engine::FileSystem::SetContentDirOverride({});
        Engine::FileSystem::SetDataDirOverride({});
    }

    fs::path Content() const { return _temp / "app" / "content"; }
    fs::path Writable() const { return _temp / "data"; }
    fs::path Packaged(const std::string& file) const { return Content() / "Models" / file; }
    fs::path Downloaded(const std::string& file) const { return Writable() / "Models" / file; }
    void PlaceGood(const fs::path& path) const {
        fs::create_directories(path.parent_path());
        // Overwriting is allowed so that a test can swap a broken file for a good one at the same
        // path.
        fs::copy_file(_goodModel, path, fs::copy_options::overwrite_existing);
    }
    // A good model cut in half: a file that exists but cannot be converted.
    void PlaceTruncated(const fs::path& path) const {
        PlaceGood(path);
        fs::resize_file(path, fs::file_size(path) / 2);
    }

    // The backend setting, as "BackendSettings.json" would set it.
    void UseBackend(const std::string& backend) {
        // The name is pasted into the JSON unescaped, so it must not contain quotes or
        // backslashes.
        WriteText(
            Content() / "Configs" / "BackendSettings.json",
            R"({"className": "TARN.API.BackendSettings", "version": "1", "backend": ")" + backend + "\"}");
        // Writing the file alone changes nothing; the load puts the setting in force. TearDown
        // does not undo it, so a test that selects another backend has to switch back.
        QEL::AI::Training::Config::Configs::LoadFromFile<TARN::API::BackendSettings>("BackendSettings.json");
    }

    // The message of what `call` throws, checked to be of type E.
    template <typename E>
    static std::string Thrown(const std::function<void()>& call) {
        // The result is always text, so a wrong type or a missing exception shows up as an
        // ordinary mismatch in the caller's comparison. Classes derived from E count as E.
        try {
            call();
        } catch (const E& e) {
            return e.what();
        } catch (const std::exception& e) {
            return std::string("wrong exception type: ") + e.what();
        }
        return "nothing thrown";
    }

    TestSupport::TempFolder _temp;
    fs::path _goodModel;
};

TEST_F(ModelFolders, LoadConfigHandsOverTheTextOrThrowsWithThePath) {
    WriteText(Content() / "Configs" / "Run.json", R"({"a": 1})");
    std::string text;
    DataUtils::LoadConfig("Run.json", [&](const std::string& t) { text = t; });
    EXPECT_EQ(text, R"({"a": 1})");

    // Stays false only if the callback is not run for a missing file; a callback given empty text
    // would otherwise go unnoticed.
    bool called = false;
    EXPECT_EQ(Thrown<std::runtime_error>(
                  [&] { DataUtils::LoadConfig("Missing.json", [&](auto&) { called = true; }); }),
              "Unable to Load Text File from " + (Content() / "Configs" / "Missing.json").string());
    EXPECT_FALSE(called);
}

TEST_F(ModelFolders, ModelErrorsSayWhatIsWrong) {
    PlaceGood(Packaged("good.ONNX"));  // capitals fail the exact extension test
    PlaceGood(Packaged("good.bin"));
    PlaceTruncated(Packaged("truncated.onnx"));
    // The same id leads to two file names: a gameplay load reads "<id>_1.onnx" from the writable
    // folder, a packaged load reads "<id>.onnx" from the content folder.
    PlaceTruncated(Downloaded("truncated_1.onnx"));
    WriteText(Packaged("garbage.onnx"), "not a model");

    struct Case {
        const char* name;
        std::function<void()> call;
        std::string expected;  // whole message, or its start when `prefixOnly`
        bool prefixOnly;
    };
    const std::string garbage = Packaged("garbage.onnx").string();
    // The null model comes with a path that was never created, yet the error is about the model,
    // so that check comes before the path is examined.
    const Case cases[] = {
        {"null model", [] { NNModelUtil::LoadData(nullptr, "x.onnx"); },
         "unable to load Data from onnx file to null model", false},
        {"missing file", [&] { NNModelUtil::Create(Packaged("none.onnx").string()); },
         "unable to load data, Invalid path " + Packaged("none.onnx").string(), false},
        {"capital extension", [&] { NNModelUtil::Create(Packaged("good.ONNX").string()); },
         "unable to load data, Invalid file extension (must be .onnx)", false},
        {"other extension", [&] { NNModelUtil::Create(Packaged("good.bin").string()); },
         "unable to load data, Invalid file extension (must be .onnx)", false},
        {"not a model", [&] { NNModelUtil::Create(garbage); },
         "unable to convert data loaded from " + garbage + " to PolicyModel: ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = Thrown<NNModelException>(c.call);
        // rfind with position 0 tests whether the message starts with the expected text. The
        // conversion error ends with details that are not pinned here.
        if (c.prefixOnly)
            EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
        else
            EXPECT_EQ(message, c.expected);
    }

    // GetModel: a gameplay model's own error reaches the pawn as it is; a
    // packaged one is wrapped with its id.
    EXPECT_EQ(Thrown<NNModelException>([] {
                  DataUtils::GetModel("truncated", true);
              }).rfind("unable to convert data loaded from " + Downloaded("truncated_1.onnx").string(), 0),
              0u);
    // The same kind of broken file gives another exception type in this mode: the conversion
    // message is kept, but after a prefix that names the id.
    const std::string packaged = Thrown<AgentDataException>([] { DataUtils::GetModel("truncated", false); });
    EXPECT_EQ(
        packaged.rfind("Initialising the model failed for truncated: unable to convert data loaded from ", 0),
        0u)
        << packaged;
    EXPECT_EQ(Thrown<AgentDataException>([] { DataUtils::GetModel("ghost", false); }),
              "No model found in the packaged data for id ghost");
}

TEST_F(ModelFolders, GameplayLoadsTheDownloadFirstAndTheShippedModelOnlyOffline) {
    const std::string missing =
        "Model File doesn't exist on mobile: ghost.onnx. Path: " + Downloaded("ghost_1.onnx").string();
    // Neither downloaded nor shipped: the error names the download's path.
    EXPECT_EQ(Thrown<std::runtime_error>([] { DataUtils::GetModel("ghost", true); }), missing);

    // Shipped only: the offline backend (the default) plays it.
    PlaceGood(Packaged("ghost_1.onnx"));
    // The model's name is the file name without its extension, so it carries the "_1" and not the
    // plain id.
    EXPECT_EQ(DataUtils::GetModel("ghost", true)->name, "ghost_1");
    EXPECT_FALSE(fs::exists(Downloaded("ghost_1.onnx"))) << "the shipped model is read in place";

    // The live backend only plays what it downloaded.
    UseBackend("online");
    // The shipped copy is still in place, so getting the same error as before shows that the
    // online backend does not fall back to it.
    EXPECT_EQ(Thrown<std::runtime_error>([] { DataUtils::GetModel("ghost", true); }), missing);
    // Needed for the next step and for later tests in the same process, since the setting outlives
    // the fixture.
    UseBackend("offline");

    // A downloaded model wins over the shipped one (here broken, so using it would throw).
    PlaceTruncated(Packaged("ghost_1.onnx"));
    PlaceGood(Downloaded("ghost_1.onnx"));
    // The shipped file is cut in half and cannot be converted, so loading at all proves that the
    // download was read.
    EXPECT_TRUE(DataUtils::GetModel("ghost", true)->modelData);
}

TEST_F(ModelFolders, IdsThatAreNotPlainFileNamesAreRefusedInBothModes) {
    // A model planted where "../" ids would reach.
    PlaceGood(Content() / "escape.onnx");
    // With files at the places these ids lead to, a load that merely joined the paths would
    // succeed. The error must therefore come from checking the id, not from a missing file.
    PlaceGood(Writable() / "escape_1.onnx");
    PlaceGood(Packaged("x.onnx"));
    // Covers parent folders, an absolute path, a subfolder, a leading dot, the empty id and a
    // control character. "../Models/x" is refused although it leads back to an existing model.
    for (const char* id : {"../escape", "../Models/x", "/tmp/x", "a/b", ".hidden", "", "x\n"}) {
        for (bool gameplay : {true, false}) {
            SCOPED_TRACE(std::string(id) + (gameplay ? " gameplay" : " packaged"));
            const std::string message =
                Thrown<AgentDataException>([&] { DataUtils::GetModel(id, gameplay); });
            EXPECT_EQ(message.rfind("Refused model id ", 0), 0u) << message;
        }
    }
}

TEST_F(ModelFolders, WithoutPackagedModelsTheRunReadsThePipelineModelsInPlace) {
    // Neither folder: the error names the pipeline folder that was missing.
    const std::string noFolders = Thrown<AgentDataException>([] { DataUtils::GetModel("x", false); });
    // Searches the whole message, because only the folder's path and the words after it are fixed
    // here.
    EXPECT_NE(noFolders.find((DataUtils::DATA_PATH() / "Models").string() + " does not exist"),
              std::string::npos)
        << noFolders;

    PlaceGood(DataUtils::DATA_PATH() / "Models" / "x.onnx");
    // DATA_PATH follows the content override: it lies beside the content folder, under the same
    // parent.
    EXPECT_EQ(DataUtils::DATA_PATH(), _temp / "app" / "- Pipeline/Data");
    // The packaged Models folder does not exist in this test, so the model can only come from the
    // pipeline folder. The next check shows that it was not copied over on the way.
    EXPECT_EQ(DataUtils::GetModel("x", false)->name, "x");
    EXPECT_FALSE(fs::exists(DataUtils::MODELS_PATH())) << "the packaged folder is never written at run time";
}

TEST_F(ModelFolders, ModelToolsCopyIntoAndOutOfThePackagedFolder) {
    const fs::path pipeline = DataUtils::DATA_PATH() / "Models";
    // The pipeline folder has not been created yet, so there is nothing to copy from and the call
    // throws.
    EXPECT_THROW(DataUtils::InjectModelsToStreamingAssets(), std::runtime_error);

    PlaceGood(pipeline / "a.onnx");
    PlaceGood(pipeline / "b.onnx");
    // Four bytes of text under the name of a pipeline model. If the copy overwrote it, the size
    // would become that of the real model.
    WriteText(Packaged("b.onnx"), "kept");
    DataUtils::InjectModelsToStreamingAssets();
    EXPECT_TRUE(fs::exists(Packaged("a.onnx")));
    EXPECT_EQ(fs::file_size(Packaged("b.onnx")), 4u) << "existing files are kept";

    const fs::path import = _temp / "import";
    PlaceGood(import / "c.onnx");
    WriteText(import / "notes.txt", "not a model");
    // Takes only the model from the folder; the text file beside it is left out.
    DataUtils::ImportModels(import.string());
    EXPECT_TRUE(fs::exists(Packaged("c.onnx")));
    EXPECT_FALSE(fs::exists(Packaged("notes.txt")));

    // Writes one model under the numbered names 1.onnx to 16.onnx, in the pipeline and the
    // packaged folder alike. The checks look at both ends and at 17, which must not exist.
    DataUtils::ReplaceEditorModels(_goodModel.string());
    for (const fs::path& folder : {pipeline, DataUtils::MODELS_PATH()}) {
        EXPECT_EQ(fs::file_size(folder / "1.onnx"), fs::file_size(_goodModel));
        EXPECT_EQ(fs::file_size(folder / "16.onnx"), fs::file_size(_goodModel));
        EXPECT_FALSE(fs::exists(folder / "17.onnx"));
    }

    // Removes the packaged folder itself, not just its files, and leaves the pipeline's models
    // alone.
    DataUtils::RemoveModelsFromStreamingAssets();
    EXPECT_FALSE(fs::exists(DataUtils::MODELS_PATH()));
    EXPECT_TRUE(fs::exists(pipeline / "a.onnx"));
}

}  // namespace
