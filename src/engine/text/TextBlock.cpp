/*
 * Sets letters in lines: Set has Measure look up each letter's glyph and advance, then asks
 * LineEnd where each line stops, and places the line's letters and its baseline. Measuring comes
 * first because the breaks depend on the advances. Places runs parallel to the letters, so an
 * index means the same in both.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/Fonts.h"

namespace Engine {
namespace {

constexpr char32_t NoBreakSpace = 0xa0;
/// What a blank gains between outlined words, in ems, because their outlines eat into it.
constexpr float OutlinedBlank = 0.06f;

float LinePitch(TextStyle style) {
    return style == TextStyle::Title ? 1.15f : 1.25f;
}

std::vector<TextBlock::Place> Measure(std::span<const Letter> letters, const TextSetting& setting, Fonts& fonts) {
    std::vector<TextBlock::Place> places(letters.size());
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const Letter& letter = letters[index];
        // A line break keeps an empty place, without shape or advance, so that the indices still
        // match.
        if (letter.Character == '\n') {
            continue;
        }
        const bool blank = letter.Character == ' ' || letter.Character == NoBreakSpace;
        const Glyph& glyph = fonts.Find(setting.Style, blank ? ' ' : letter.Character);
        const float size = letter.Size * setting.Scale;
        const float extra =
            (letter.Bold ? 2 * TextBlock::BoldWeight : 0) + (blank && setting.Outlined ? OutlinedBlank : 0);
        places[index] = {.Shape = &glyph, .Advance = (glyph.Advance + extra) * size};
        // Kerning widens or narrows the letter before, at the size of the present one. A line
        // break has no shape, so none reaches across it.
        if (index > 0 && places[index - 1].Shape) {
            places[index - 1].Advance += Fonts::Kerning(*places[index - 1].Shape, glyph) * size;
        }
    }
    return places;
}

/// The index that follows the line which begins at `begin`.
std::size_t LineEnd(std::span<const Letter> letters, std::span<const TextBlock::Place> places, std::size_t begin,
                    const TextSetting& setting) {
    // Equal to begin as long as the line has offered no place to break.
    std::size_t lastBreak = begin;
    float x = 0;
    for (std::size_t index = begin; index < letters.size(); ++index) {
        const char32_t character = letters[index].Character;
        if (character == '\n') {
            return index + 1;
        }
        x += places[index].Advance;
        // A blank never overflows a line, so blanks hang over its end. The half unit absorbs
        // rounding.
        if (character != ' ' && x > setting.WrapWidth + 0.5f) {
            if (lastBreak > begin) {
                return lastBreak;
            }
            // At least one letter stays on the line, however narrow it is; otherwise the loop in
            // Set would not end.
            if (setting.BreakWords && index > begin) {
                return index;
            }
        }
        // A hyphen allows a break behind it, but not at the start of a line or after a blank, as
        // in "-5".
        if (character == ' ' || (character == '-' && index > begin && letters[index - 1].Character != ' ')) {
            lastBreak = index + 1;
        }
    }
    return letters.size();
}

} // namespace

TextBlock TextBlock::Set(std::span<const Letter> letters, const TextSetting& setting) {
    Fonts& fonts = Runtime::Get<Fonts>();
    const float pitch = LinePitch(setting.Style) * setting.LineSpacing;
    TextBlock block{.Places = Measure(letters, setting, fonts), .Scale = setting.Scale};

    std::size_t begin = 0;
    // Runs once even without letters, so there is at least one line. A line break at the very end
    // of the text opens no further line.
    do {
        Line line{.Begin = begin, .End = LineEnd(letters, block.Places, begin, setting)};
        float x = 0;
        float size = letters.empty() ? setting.Size : 0;
        for (std::size_t index = line.Begin; index < line.End; ++index) {
            Place& place = block.Places[index];
            place.X = x;
            x += place.Advance;
            // Remembers the end of the last letter that is not a blank; a no-break space does
            // count.
            line.Width = place.Shape && letters[index].Character != ' ' ? x : line.Width;
            size = std::max(size, letters[index].Size);
        }
        size *= setting.Scale;

        // Leading still holds the gap below the line before, and 0 at the first. With size 40 and
        // pitch 1.25, the first line spans 0 to 40 and leaves 10, so the second starts at 50 and
        // its middle is at -70.
        const float top = block.Size.y + block.Leading;
        line.Middle = -top - size / 2;
        line.Baseline = line.Middle - size * fonts.CapHeight(setting.Style) / 2;
        block.Size = {std::max(block.Size.x, line.Width), top + size};
        block.Leading = size * (pitch - 1);
        block.Lines.push_back(line);
        begin = line.End;
    } while (begin < letters.size());
    return block;
}

} // namespace Engine
