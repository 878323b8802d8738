#pragma once

#include "engine/math/Vectors.h"

#include <vector>

namespace Engine {

/// A character with what the tags around it make of it.
struct Letter {
    char32_t Character = 0;
    float Size = 0;
    std::optional<Color> Tint; ///< None for the colour of its text.
    bool Bold = false;
};

/// Splits a text of that size into letters. What only looks like a tag stays as it is written.
std::vector<Letter> ReadLetters(std::string_view text, float size, bool withTags);

} // namespace Engine
