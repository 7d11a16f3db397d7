#include "characters/settings/IKCharacterSettings.h"

#include "engine/kernel/TypeRegistry.h"

namespace Corvane::Settings {

void IKCharacterSettings::ReadWallRunLayers(IKCharacterSettings& s, const Engine::Json& json,
                                            Engine::ReadContext& ctx) {
    std::uint32_t bits = s.wallRunLayers.value;
    Engine::FieldCodec<std::uint32_t>::Read(json, bits, ctx);
    s.wallRunLayers = Engine::Physics::LayerMask(bits);
}

Engine::Json IKCharacterSettings::WriteWallRunLayers(const IKCharacterSettings& s, Engine::WriteContext&) {
    return s.wallRunLayers.value;
}

}  // namespace Corvane::Settings

TARN_REGISTER_TYPE(Corvane::Settings::IKCharacterSettings, "IKCharacterSettings")
