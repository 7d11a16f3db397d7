#include "characters/settings/CharacterSettings.h"

#include "engine/kernel/TypeRegistry.h"

namespace Corvane::Settings {

void CharacterSettings::ReadLayerMask(CharacterSettings& s, const Engine::Json& json,
                                      Engine::ReadContext& ctx) {
    std::uint32_t bits = s.groundLayers.value;
    Engine::FieldCodec<std::uint32_t>::Read(json, bits, ctx);
    s.groundLayers = Engine::Physics::LayerMask(bits);
}

Engine::Json CharacterSettings::WriteLayerMask(const CharacterSettings& s, Engine::WriteContext&) {
    return s.groundLayers.value;
}

}  // namespace Corvane::Settings

TARN_REGISTER_TYPE(Corvane::Settings::CharacterSettings, "CharacterSettings")
