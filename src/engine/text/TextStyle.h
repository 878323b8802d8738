#pragma once

#include "engine/data/Class.h"
#include "engine/math/Vectors.h"

namespace Engine {

enum class TextStyle {
    Title, ///< Heavy and white with an ink outline: titles, numbers and buttons.
    Body   ///< Lighter and pale lilac: sentences.
};
ENGINE_ENUM(TextStyle, Title, Body);

constexpr Color InkColor{0x1d / 255.0f, 0x14 / 255.0f, 0x26 / 255.0f, 1};
constexpr Color BodyColor{0xd9 / 255.0f, 0xd3 / 255.0f, 0xf5 / 255.0f, 1};

} // namespace Engine
