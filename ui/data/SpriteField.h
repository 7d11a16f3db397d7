#pragma once
// Sprite fields of designer data: a sprite reference ("UI/Sprites/Widgets/
// BadgeGold") or null, read through Sprite::Load like an image's sprite.
#include <memory>

#include "engine/kernel/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Engine {
template <>
struct FieldCodec<std::shared_ptr<UI::Sprite>> {
    static void Read(const Json& j, std::shared_ptr<UI::Sprite>& v, ReadContext&) {
        v = UI::Image::ReadSprite(j);
    }
    static Json Write(const std::shared_ptr<UI::Sprite>& v, WriteContext&) {
        return UI::Image::WriteSprite(v);
    }
};
}  // namespace Engine
