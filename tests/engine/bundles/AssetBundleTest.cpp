/*
 * Writes bundles to a temporary folder, loads them back and checks that damaged or hostile ones
 * are refused. Sound bundles go through the writer; bad ones are made with libzip directly or by
 * changing bytes of a finished zip, since the writer would refuse them. Structural faults have to
 * show when the bundle is opened, while damaged contents show only when that asset is read.
 */
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleWriter.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <map>

using Engine::Bundles::AssetBundle;
using Engine::Bundles::AssetBundleWriter;
using Engine::Bundles::IsSafeEntryName;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // The stream is a temporary, so the file is flushed and closed before this function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes a zip with exactly these entries, bypassing the writer's checks,
// the way a damaged or hostile download would look. Entries are stored
// uncompressed so tests can find and damage their bytes.
void WriteRawZip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries) {
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // An ASSERT in a helper leaves only the helper; the calling test goes on.
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The last argument 0 means libzip does not free the buffer. It reads the bytes only in
        // zip_close, so the map must stay alive until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << name;
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

std::string Manifest(const std::string& assetName, const std::string& path) {
    // Nothing is escaped, so the arguments may not hold quotes or backslashes. Manifest("a",
    // "a.bin") gives one asset named a, of type t, stored at a.bin.
    return R"({"name":"b","assets":[{"name":")" + assetName + R"(","type":"t","path":")" + path + R"("}]})";
}

}  // namespace

TEST(AssetBundle, WrittenBundleReadsBackEveryAsset) {
    TestSupport::TempFolder temp;
    const std::string templateJson = R"({"name":"Arena","components":[]})";
    // The zeros inside and the 255 would expose code that treats the bytes as a C string or as
    // text.
    const std::vector<std::uint8_t> mesh = {0, 1, 2, 0, 255, 0, 7};
    AssetBundleWriter writer("arenaskin_forest");
    ASSERT_TRUE(writer.AddText("arena", "template", templateJson, "templates/arena.json"));
    ASSERT_TRUE(writer.AddAsset("arena_mesh", "mesh", mesh, "meshes/arena.glb"));
    // Without a path argument the writer picks the entry name itself.
    ASSERT_TRUE(writer.AddText("empty", "text", ""));
    // Nothing here creates the "out" folder, so Write has to do it.
    ASSERT_TRUE(writer.Write(temp / "out" / "arenaskin_forest.assetBundle")) << writer.Error();

    auto load = AssetBundle::LoadFromFile(temp / "out" / "arenaskin_forest.assetBundle");
    ASSERT_TRUE(load) << load.error;
    AssetBundle& bundle = *load.bundle;
    EXPECT_EQ(bundle.Name(), "arenaskin_forest");
    EXPECT_EQ(bundle.AssetNames(), (std::vector<std::string>{"arena", "arena_mesh", "empty"}));
    EXPECT_EQ(bundle.Manifest().assets[1].type, "mesh");
    // Assets are found by name regardless of case. The entry's file name, as in the next check, is
    // no asset name.
    EXPECT_TRUE(bundle.Contains("ARENA_Mesh"));
    EXPECT_FALSE(bundle.Contains("arena.json"));
    EXPECT_EQ(bundle.LoadAssetText("arena"), templateJson);
    EXPECT_EQ(bundle.LoadAssetBytes("Arena_Mesh"), mesh);
    // An empty asset reads as an empty string, which must stay distinct from the nullopt of a
    // missing one.
    EXPECT_EQ(bundle.LoadAssetText("empty"), "");
    EXPECT_EQ(bundle.LoadAssetBytes("missing"), std::nullopt);

    const auto kept = bundle.LoadAssetBytes("arena_mesh");
    bundle.Unload();
    EXPECT_FALSE(bundle.IsLoaded());
    EXPECT_FALSE(bundle.Contains("arena"));
    EXPECT_EQ(bundle.LoadAssetText("arena"), std::nullopt);
    EXPECT_TRUE(bundle.AssetNames().empty());
    EXPECT_EQ(kept, mesh);  // what was loaded before stays usable
}

TEST(AssetBundle, BrokenOrHostileBundlesAreRefusedWithTheirPath) {
    TestSupport::TempFolder temp;
    AssetBundleWriter good("good");
    good.AddText("a", "text", std::string(4000, 'a'));
    ASSERT_TRUE(good.Write(temp / "good.zip"));
    const std::string goodBytes = ReadFile(temp / "good.zip");

    // Each case writes its own file, except the first, which writes none so that the path does not
    // exist.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"missing file", [](const auto&) {}},
        {"not a zip", [](const auto& p) { WriteFile(p, "this is not a zip file at all"); }},
        {"truncated zip",
         [&](const auto& p) { WriteFile(p, std::string_view(goodBytes).substr(0, goodBytes.size() / 2)); }},
        {"no manifest",
         [](const auto& p) {
             WriteRawZip(p, {{"a", "x"}});
         }},
        {"manifest not json",
         [](const auto& p) {
             WriteRawZip(p, {{"manifest.json", "{nope"}});
         }},
        {"manifest without assets",
         [](const auto& p) {
             WriteRawZip(p, {{"manifest.json", R"({"name":"b"})"}});
         }},
        {"asset entry missing",
         [](const auto& p) {
             WriteRawZip(p, {{"manifest.json", Manifest("a", "a.json")}});
         }},
        {"path escapes",
         [](const auto& p) {
             // The entry really exists under the escaping path, so the refusal cannot be put down
             // to a missing entry.
             WriteRawZip(p, {{"manifest.json", Manifest("a", "../a.json")}, {"../a.json", "x"}});
         }},
        {"absolute path",
         [](const auto& p) {
             WriteRawZip(p, {{"manifest.json", Manifest("a", "/etc/passwd")}});
         }},
        {"name escapes",
         [](const auto& p) {
             // Here the path is fine and present; only the asset name is bad.
             WriteRawZip(p, {{"manifest.json", Manifest("../../a", "a")}, {"a", "x"}});
         }},
        {"same name twice",
         [](const auto& p) {
             // "A" and "a" clash because lookups ignore case, and one of them could never be
             // reached.
             WriteRawZip(p, {{"manifest.json",
                              R"({"name":"b","assets":[{"name":"A","path":"x"},{"name":"a","path":"x"}]})"},
                             {"x", "1"}});
         }},
    };
    for (const auto& c : cases) {
        const auto path = temp / (std::string(c.name) + ".assetBundle");
        c.make(path);
        const auto load = AssetBundle::LoadFromFile(path);
        EXPECT_FALSE(load) << c.name;
        // rfind with position 0 tests for a prefix: the error must begin with the path and ": ".
        // The next check wants at least one character after those two.
        EXPECT_EQ(load.error.rfind(path.string() + ": ", 0), 0u) << c.name << ": " << load.error;
        EXPECT_GT(load.error.size(), path.string().size() + 2) << c.name;
    }
}

// A bundle is downloaded: an entry whose tables claim a huge inflated size
// is refused when the bundle is opened, before anything is inflated.
TEST(AssetBundle, EntriesClaimingHugeSizesAreRefusedBeforeInflating) {
    TestSupport::TempFolder temp;
    const auto path = temp / "bomb.assetBundle";
    {
        int code = 0;
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_NE(zip, nullptr);
        const std::string manifest = Manifest("a", "a.bin");
        // 100000 equal bytes deflate to very little, so the real entry stays small. Both buffers
        // have to live until zip_close, which is when libzip reads them.
        const std::string payload(100000, 'Z');
        zip_file_add(zip, "manifest.json", zip_source_buffer(zip, manifest.data(), manifest.size(), 0), 0);
        const zip_int64_t index = zip_file_add(zip, "a.bin", zip_source_buffer(zip, payload.data(), payload.size(), 0), 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
        ASSERT_EQ(zip_close(zip), 0);
    }
    // Both the local header and the central directory say 1 GiB.
    std::string bytes = ReadFile(path);
    // Finds the record of a.bin behind the given signature and overwrites its four size bytes,
    // lowest first. 1 << 30 is 0x40000000, so the bytes become 00 00 00 40. Records of other
    // entries, such as the manifest, are skipped by name. It returns false when nothing matched,
    // so the test cannot pass on an unpatched file.
    auto patchSize = [&](std::string_view signature, std::size_t nameAt, std::size_t sizeAt) {
        for (std::size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
            if (bytes.compare(at + nameAt, 5, "a.bin") != 0) continue;
            const std::uint32_t huge = 1u << 30;
            for (int i = 0; i < 4; ++i) bytes[at + sizeAt + i] = static_cast<char>((huge >> (8 * i)) & 0xff);
            return true;
        }
        return false;
    };
    // In a local header the name starts at offset 30 and the uncompressed size at 22. In a central
    // directory record, patched next, they are at 46 and 24. Changing both keeps the two tables in
    // agreement, so a mismatch between them is not what gets the bundle refused.
    ASSERT_TRUE(patchSize(std::string_view("PK\x03\x04", 4), 30, 22));
    ASSERT_TRUE(patchSize(std::string_view("PK\x01\x02", 4), 46, 24));
    WriteFile(path, bytes);

    const auto load = AssetBundle::LoadFromFile(path);
    EXPECT_FALSE(load);
    EXPECT_NE(load.error.find("would inflate to 1073741824 bytes"), std::string::npos) << load.error;
}

TEST(AssetBundle, DamagedAssetBytesAreNotHandedOut) {
    TestSupport::TempFolder temp;
    const std::string payload(5000, 'Q');
    WriteRawZip(temp / "b.zip", {{"manifest.json", Manifest("a", "a.bin")}, {"a.bin", payload}});
    std::string bytes = ReadFile(temp / "b.zip");
    // This works because WriteRawZip stores entries uncompressed, so the payload appears in the
    // file as it is.
    const auto at = bytes.find(payload);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 2500] = 'X';  // the zip's tables stay intact; only the CRC can tell
    WriteFile(temp / "b.zip", bytes);

    auto load = AssetBundle::LoadFromFile(temp / "b.zip");
    // Opening must succeed, since the contents are not checked until the asset is loaded.
    ASSERT_TRUE(load) << load.error;
    EXPECT_EQ(load.bundle->LoadAssetBytes("a"), std::nullopt);
}

TEST(AssetBundleNames, OnlyRelativeNamesThatStayInsideAreSafe) {
    // Dots are harmless as part of a longer name: "..a" and "a.." pass, while a whole segment of
    // "." or ".." is refused below.
    for (const char* name : {"a", "a.json", "templates/arena.json", "x/y/z.bin", "..a", "a..", "a b"}) {
        EXPECT_TRUE(IsSafeEntryName(name)) << name;
    }
    for (const char* name :
         {"", "/a", "../a", "a/../b", "a/..", "./a", "a/./b", "a//b", "a/", "a\\b", "..\\a", "C:a", "a\nb"}) {
        EXPECT_FALSE(IsSafeEntryName(name)) << name;
    }
}

TEST(AssetBundleNames, WriterRefusesUnsafeAndClashingAssets) {
    AssetBundleWriter writer("b");
    ASSERT_TRUE(writer.AddText("Arena", "template", "{}", "arena.json"));
    // Each pair is an asset name and its path. The last two clash with the asset added above:
    // "arena" equals "Arena" without case, and "arena.json" is already taken. "manifest.json" is
    // reserved for the bundle's own manifest.
    const std::pair<const char*, const char*> refused[] = {
        {"../evil", ""},         {"ok", "../evil.json"},  {"ok", "/abs.json"},
        {"ok", "manifest.json"}, {"arena", "other.json"}, {"other", "arena.json"},
    };
    for (const auto& [name, path] : refused) {
        EXPECT_FALSE(writer.AddText(name, "t", "x", path)) << name << " at " << path;
        EXPECT_NE(writer.Error(), "");
    }
    // A refused asset must leave no trace in the manifest, so only the first one is listed.
    EXPECT_EQ(writer.Manifest().assets.size(), 1u);
}
