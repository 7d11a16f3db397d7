/*
 * Finds sound files, decodes them through SDL_mixer on demand and frees the samples again. Load
 * and FromFile ask the registry first and add what they create, so holders of one name share a
 * clip. Chunk compares the clip's generation with the device's and decodes again when the device
 * has been reopened since.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"

namespace Engine::Audio {

AudioClip::AudioClip(std::string name, std::filesystem::path file)
    : _name(std::move(name)), _file(std::move(file)) {}

AudioClip::~AudioClip() {
    Unload();
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    if (resourcePath.empty()) return nullptr;
    if (auto known = AudioClipRegistry::Find(resourcePath)) return known;
    const std::filesystem::path base = FileSystem::ContentDir() / resourcePath;
    // WAV is tried first, so it wins when both files exist. The extension is appended, not
    // replaced, so a dot in the name survives: Hit.v2 becomes Hit.v2.wav.
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = base;
        file += extension;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            std::shared_ptr<AudioClip> clip(new AudioClip(resourcePath, file));
            AudioClipRegistry::Add(clip);
            return clip;
        }
    }
    Log::Warning("No sound file for clip " + resourcePath + " under " + FileSystem::ContentDir().string());
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    const std::string name = file.string();
    if (auto known = AudioClipRegistry::Find(name)) return known;
    std::shared_ptr<AudioClip> clip(new AudioClip(name, file));
    AudioClipRegistry::Add(clip);
    return clip;
}

Mix_Chunk* AudioClip::Chunk() {
    if (!AudioSystem::IsOpen()) return nullptr;
    if (_chunk && _chunkGeneration == AudioSystem::DeviceGeneration()) return _chunk;
    // Samples left from an earlier device generation go before new ones are decoded; without any,
    // this does nothing.
    Unload();
    if (_decodeFailed) return nullptr;
    _chunk = Mix_LoadWAV(_file.c_str());
    if (!_chunk) {
        _decodeFailed = true;  // said once; the file will not change under us
        Log::Warning("Sound " + _name + " does not decode: " + MixerSdl::Error());
        return nullptr;
    }
    _chunkGeneration = AudioSystem::DeviceGeneration();
    return _chunk;
}

double AudioClip::LengthSeconds() const {
    if (!_chunk) return 0.0;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0.0;
    // A frame holds one sample per channel: 16-bit stereo takes 16 / 8 * 2 = 4 bytes, so 176400
    // bytes at 44100 Hz last 1 second.
    const double bytesPerFrame = static_cast<double>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    return _chunk->alen / bytesPerFrame / frequency;
}

void AudioClip::Unload() {
    if (!_chunk) return;
    // A chunk of a closed device is only memory; freeing it touches no device.
    Mix_FreeChunk(_chunk);
    // Nulling the pointer makes a second call harmless, such as the destructor's after UnloadAll.
    _chunk = nullptr;
}

}  // namespace Engine::Audio
