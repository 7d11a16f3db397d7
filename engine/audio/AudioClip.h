#pragma once
// One sound: a WAV or OGG file of the packaged data, found by its resource
// path without extension ("Sounds/Whistle" is "<content>/Sounds/Whistle.wav"
// or ".ogg"). Loading finds the file; the samples are decoded on the first
// play while a device is open and dropped by Unload or when the device
// closes. A clip whose file exists but holds no sound logs a warning on that
// first play and stays silent.
//
// Clips are shared: Load returns the same clip for the same path while any
// holder keeps it. Main thread only.
#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Engine::Audio {

class AudioClip {
public:
    // The clip at that resource path; null (with a warning) when neither a
    // .wav nor an .ogg file exists there.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    // A clip from any file (tools and tests); null when the file is missing.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }

    // The decoded samples for the open device, decoding them now when
    // needed; null without a device or when the file does not decode.
    Mix_Chunk* Chunk();
    bool IsDecoded() const { return _chunk != nullptr; }
    // Length of the decoded sound in seconds; 0 until decoded.
    double LengthSeconds() const;
    // Drops the decoded samples (they come back on the next play).
    void Unload();

private:
    AudioClip(std::string name, std::filesystem::path file);
    friend class AudioSystem;

    std::string _name;
    std::filesystem::path _file;
    Mix_Chunk* _chunk = nullptr;
    int _chunkGeneration = 0;  // the device generation the chunk was decoded for
    bool _decodeFailed = false;
};

}  // namespace Engine::Audio
