#pragma once
// Lets designer data hold a LayerMask field directly: it reads and writes
// as the mask's bits.
#include <cstdint>

#include "engine/kernel/FieldTable.h"
#include "engine/physics/LayerMask.h"

namespace Engine {

template <>
struct FieldCodec<Physics::LayerMask> {
    static void Read(const Json& j, Physics::LayerMask& v, ReadContext& ctx) {
        std::uint32_t bits = v.value;
        FieldCodec<std::uint32_t>::Read(j, bits, ctx);
        v = Physics::LayerMask(bits);
    }
    static Json Write(const Physics::LayerMask& v, WriteContext&) { return v.value; }
};

}  // namespace Engine
