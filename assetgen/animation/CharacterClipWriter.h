#pragma once
// Writes the character rig's clips, "Character_Rig.gltf": the humanoid
// skeleton as the node tree and every clip the animator's motion map names
// as a glTF animation ("Character_Rig|Walk", ...). The motions are built from
// a few procedural gaits and gestures, sampled at 30 keys per second.
//
// Per animation, `extras` holds what glTF has no slot for: "loop",
// "inPlace" and "events" (a list of {"name", "time"} in seconds).
#include <filesystem>
#include <string>
#include <vector>

namespace TARN::AssetGen {

class CharacterClipWriter {
public:
    explicit CharacterClipWriter(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Writes the file; false with Error() set when it cannot.
    bool WriteAll();
    const std::string& Error() const { return _error; }

    // The clip names written, in file order (for tests and tools).
    static std::vector<std::string> ClipNames();

private:
    std::filesystem::path _folder;
    std::string _error;
};

}  // namespace TARN::AssetGen
