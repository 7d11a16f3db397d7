/*
 * Maps clip names to weak references, so the registry itself never keeps a clip alive; Find and
 * UnloadAll drop the entries they meet whose clip is gone.
 */
#include "engine/audio/AudioClipRegistry.h"

#include <map>

#include "engine/audio/AudioClip.h"

namespace Engine::Audio::AudioClipRegistry {

namespace {
std::map<std::string, std::weak_ptr<AudioClip>>& Clips() {
    static std::map<std::string, std::weak_ptr<AudioClip>> clips;
    return clips;
}
}  // namespace

std::shared_ptr<AudioClip> Find(const std::string& name) {
    auto& clips = Clips();
    const auto it = clips.find(name);
    if (it == clips.end()) return nullptr;
    auto clip = it->second.lock();
    if (!clip) clips.erase(it);
    return clip;
}

void Add(const std::shared_ptr<AudioClip>& clip) {
    // An entry already under that name is replaced.
    if (clip) Clips()[clip->Name()] = clip;
}

void UnloadAll() {
    auto& clips = Clips();
    for (auto it = clips.begin(); it != clips.end();) {
        if (auto clip = it->second.lock()) {
            clip->Unload();
            ++it;
        } else {
            // erase answers the next entry, so only the other branch advances the iterator.
            it = clips.erase(it);
        }
    }
}

}  // namespace Engine::Audio::AudioClipRegistry
