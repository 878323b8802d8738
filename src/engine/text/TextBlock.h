#pragma once

#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <cmath>
#include <span>

namespace Engine {

struct Glyph;

/// How letters are to be set.
struct TextSetting {
    TextStyle Style = TextStyle::Title;
    float Size = 0;  ///< That of a line without letters.
    float Scale = 1; ///< Of all sizes.
    float LineSpacing = 1;
    float WrapWidth = INFINITY;
    bool BreakWords = false; ///< Whether a word that is longer than a line is broken, or sticks out.
    bool Outlined = false;
};

/// Letters set in lines. x runs from the start of a line, and y down from the top of the block, so it is negative.
struct TextBlock {
    struct Place {
        const Glyph* Shape = nullptr; ///< None for a line break.
        float X = 0;
        float Advance = 0;
    };
    struct Line {
        std::size_t Begin = 0, End = 0; ///< Its letters.
        float Width = 0;                ///< Without blanks at its end.
        float Baseline = 0;
        float Middle = 0; ///< Half way up its capitals.
    };

    /// How far the edge of a bold letter moves out, in ems.
    static constexpr float BoldWeight = 0.02f;

    static TextBlock Set(std::span<const Letter> letters, const TextSetting& setting);

    bool FitsInto(Vector2 room) const { return Size.x <= room.x + 0.5f && Size.y <= room.y + 0.5f; }

    std::vector<Place> Places; ///< One for each letter.
    std::vector<Line> Lines;   ///< At least one.
    Vector2 Size;              ///< From the top of the first line's em square to the bottom of the last one's.
    float Leading = 0;         ///< The room between two lines' em squares.
    float Scale = 1;
};

} // namespace Engine
