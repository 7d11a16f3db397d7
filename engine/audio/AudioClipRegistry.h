#pragma once
// The live clips by name, so one file is decoded once however many holders
// it has, and so closing the device can drop every clip's samples. Internal
// to engine/audio.
#include <memory>
#include <string>

namespace Engine::Audio {

class AudioClip;

namespace AudioClipRegistry {

std::shared_ptr<AudioClip> Find(const std::string& name);
void Add(const std::shared_ptr<AudioClip>& clip);
void UnloadAll();

}  // namespace AudioClipRegistry

}  // namespace Engine::Audio
