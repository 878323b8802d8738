/*
 * Fills patterns and spells numbers. FormatList copies plain text and hands what stands between
 * braces to Fill, which picks the argument, has ToText spell it and pads the result. ToText sends
 * a number with a style on to SpellInStyle, which reads letter styles itself and leaves the others
 * to SpellByExample. Apart from hexadecimal, styled numbers end in Spell, where rounding, grouping
 * and the decimal mark are applied.
 */
#include "engine/core/Format.h"

#include "engine/core/Error.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Digits {
    int Whole = 1;    ///< At least this many before the point.
    int Decimals = 0; ///< At least this many after it.
    int Optional = 0; ///< So many more, unless they are zeros.
    bool Grouped = false;
};

/// Rounds the number as it is written, halves away from zero, so that 0.35 shows as 0.4 whatever its binary form.
std::string Spell(long double number, const Digits& digits, const NumberMarks& marks) {
    const int decimals = digits.Decimals + digits.Optional;
    long double scaled = std::abs(number) * std::pow(10.0L, decimals);
    // Printing 15 significant digits drops binary noise, so 0.35 at one decimal becomes exactly
    // 3.5 and rounds to 4. Below 1e14 the whole part takes at most 14 of them, which leaves a
    // digit for the rounding to see.
    if (scaled < 1e14L) {
        scaled = std::stold(fmt::format("{:.15g}", scaled));
    }
    scaled = std::round(scaled);

    // The number is now an integer, padded so that cutting off the decimals cannot run short: 0.05
    // at two decimals is 5, printed as "005" and cut into "0" and "05".
    std::string whole = fmt::format("{:0{}.0f}", scaled, std::max(digits.Whole + decimals, 1));
    std::string fraction = whole.substr(whole.size() - decimals);
    whole.resize(whole.size() - decimals);
    // With "0.##", 1.5 has the fraction "50" and shows as "1.5"; for 2 the fraction empties, and
    // the decimal mark goes with it.
    while (std::ssize(fraction) > digits.Decimals && fraction.back() == '0') {
        fraction.pop_back();
    }
    // Working from the right keeps the positions still to come valid: 1234567 gets its marks at 4,
    // then at 1. The index is signed, so short numbers end the loop at once.
    for (auto at = std::ssize(whole) - 3; digits.Grouped && at > 0; at -= 3) {
        whole.insert(at, marks.Group);
    }
    // The sign is decided after rounding, so -0.04 at one decimal shows as "0.0", without a minus.
    return (number < 0 && scaled != 0 ? "-" : "") + whole +
           (fraction.empty() ? "" : std::string(marks.Decimal) + fraction);
}

/// For styles such as "00", "#,##0.#" or "+0%".
std::string SpellByExample(long double number, std::string_view style, const NumberMarks& marks) {
    // What stands before the first digit sign and after the last is copied as it is; a percent
    // sign also multiplies by 100, so "0%" shows 0.25 as "25%".
    const std::size_t first = style.find_first_of("0#");
    if (first == std::string_view::npos) {
        throw FormatError(fmt::format("\"{}\" is no number style.", style));
    }
    const std::size_t end = style.find_last_of("0#") + 1;
    const std::string_view example = style.substr(first, end - first);
    const std::string_view whole = example.substr(0, example.find('.'));
    const std::string_view fraction = example.substr(whole.size());
    // For "#,##0.#" this gives one whole digit, no fixed decimal, one optional decimal and
    // grouping, so 12345.67 shows as "12,345.7". A "#" before the point adds nothing.
    const Digits digits{static_cast<int>(std::ranges::count(whole, '0')),
                        static_cast<int>(std::ranges::count(fraction, '0')),
                        static_cast<int>(std::ranges::count(fraction, '#')), whole.find(',') != std::string_view::npos};
    const bool percent = style.find('%') != std::string_view::npos;
    return fmt::format("{}{}{}", style.substr(0, first), Spell(percent ? number * 100 : number, digits, marks),
                       style.substr(end));
}

// `style` must not be empty; ToText sees to that. A style that begins with one of these letters,
// in either case, never reaches SpellByExample.
std::string SpellInStyle(long double number, std::string_view style, const NumberMarks& marks) {
    // A missing or unreadable number falls back to the usual one of the style: "F" means two
    // decimals.
    const std::optional<int> given = ParseInt(style.substr(1));
    const auto precision = [&](int usual) { return std::clamp(given.value_or(usual), 0, 20); };
    switch (std::toupper(static_cast<unsigned char>(style[0]))) {
    case 'F':
        return Spell(number, {.Decimals = precision(2)}, marks);
    case 'N':
        return Spell(number, {.Decimals = precision(2), .Grouped = true}, marks);
    case 'P':
        return ReplaceAll(marks.Percent, "{0}", Spell(number * 100, {.Decimals = precision(2)}, marks));
    case 'D':
        return Spell(number, {.Whole = precision(1)}, marks);
    case 'X': {
        // The case of the style letter sets that of the digits: 255 is "FF" in "X2" and "00ff" in
        // "x4".
        const std::string digits = fmt::format("{:0{}x}", std::llround(number), std::max(precision(1), 1));
        return style[0] == 'X' ? ToUpper(digits) : digits;
    }
    default:
        return SpellByExample(number, style, marks);
    }
}

/// `placeholder` is what stands between the braces: "index[,width][:style]".
std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments, const NumberMarks& marks) {
    // The comma is sought only before the colon, so that in "0:#,##0" it stays part of the style.
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("There is no argument for the placeholder {{{}}}.", placeholder));
    }
    // Without a colon, the minimum keeps substr from starting past the end, and the style is
    // empty.
    const std::string text =
        ToText(arguments[*index], placeholder.substr(std::min(head.size() + 1, placeholder.size())), marks);
    // A negative width aligns to the left, a positive one to the right; an unreadable one counts
    // as 0.
    const int width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1)).value_or(0);
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

} // namespace

std::string ToText(const FormatArgument& value, std::string_view style, const NumberMarks& marks) {
    return std::visit(
        [&]<class T>(const T& content) -> std::string {
            if constexpr (std::is_same_v<T, std::string>) {
                return content;
            } else {
                // The shortest digits that identify the value are also what gets styled, so a
                // float 0.1 is not spelled with the tail it would show as a double.
                const std::string shortest = fmt::format("{}", content);
                if (!std::isfinite(content)) {
                    return shortest;
                }
                if (style.empty() && std::is_integral_v<T> && marks.GroupsCounts) {
                    return Spell(static_cast<long double>(content), {.Grouped = true}, marks);
                }
                return style.empty() ? ReplaceAll(shortest, ".", marks.Decimal)
                                     : SpellInStyle(std::stold(shortest), style, marks);
            }
        },
        value.Content);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments, const NumberMarks& marks) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and uses no
            // argument.
            text += pattern[++at];
        } else if (const std::size_t close = pattern.find('}', at); letter == '{' && close != std::string_view::npos) {
            text += Fill(pattern.substr(at + 1, close - at - 1), arguments, marks);
            // The loop's own step then moves past the closing brace.
            at = close;
        } else {
            throw FormatError(fmt::format("A brace is unmatched in \"{}\".", pattern));
        }
    }
    return text;
}

} // namespace Engine
