/*
 * Parses numbers and edits UTF-8 text. The number parsers share one template that trims the text
 * and accepts only a whole, finite number. Case changes and UTF-16 output first decode to code
 * points, where malformed bytes become the replacement character rather than an error.
 */
#include "engine/core/Format.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xfffd;
constexpr char32_t CaseDistance = 'a' - 'A';

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    // The finite test rejects "inf" and "nan", which from_chars reads as floating-point numbers.
    // "12px" fails because parsing ends before the text does.
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

bool IsCapital(char32_t point) {
    // In both ranges the small letter lies 32 higher. 0xd7 is the multiplication sign, not a
    // letter.
    return (point >= 'A' && point <= 'Z') || (point >= 0xc0 && point <= 0xde && point != 0xd7);
}

/// Takes one code point from the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length of the sequence: 0xc3 has two, so one byte follows. A
    // single one marks a stray continuation byte.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    char32_t point = lead & (0x7f >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not fit stays in the text, so decoding resumes with it and no valid
        // letter is swallowed.
        if (text.empty() || (text.front() & 0xc0) != 0x80) {
            return Replacement;
        }
        point = point << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Indexed by length, to reject overlong forms: 0xc0 0x80 decodes to 0, below the 0x80 that two
    // bytes must reach.
    constexpr char32_t Lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xd800 && point < 0xe000;
    return point < Lowest[length] || point > 0x10ffff || surrogate ? Replacement : point;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes "" give one empty piece, and "a,,b" give three.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        text.append(&piece == pieces.data() ? "" : separator).append(piece);
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again, since the
    // search goes on behind each match.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    // This letter becomes two, which the loop over single points cannot do.
    std::u32string points = ToCodePoints(ReplaceAll(text, "ß", "ss"));
    for (char32_t& point : points) {
        // For points below 32 the unsigned subtraction wraps to a huge value, which is no capital,
        // so they stay as they are.
        point -= IsCapital(point - CaseDistance) ? CaseDistance : 0;
    }
    return FromCodePoints(points);
}

std::string ToLower(std::string_view text) {
    std::u32string points = ToCodePoints(text);
    for (char32_t& point : points) {
        point += IsCapital(point) ? CaseDistance : 0;
    }
    return FromCodePoints(points);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string points;
    while (!text.empty()) {
        points += TakeCodePoint(text);
    }
    return points;
}

std::string FromCodePoints(std::u32string_view points) {
    constexpr unsigned Leads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t point : points) {
        int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        // 0xe9 has one following byte: 0xc0 | 3 gives 0xc3, then 0x80 | 0x29 gives 0xa9.
        text += static_cast<char>(Leads[following] | point >> (6 * following));
        while (following-- > 0) {
            text += static_cast<char>(0x80 | (point >> (6 * following) & 0x3f));
        }
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t point : ToCodePoints(text)) {
        if (point < 0x10000) {
            units += static_cast<char16_t>(point);
        } else {
            // Points beyond 16 bits become a surrogate pair: 0x1f600 gives 0xd83d and 0xde00. The
            // low half needs no subtraction, as 0x10000 has no bits there.
            units += static_cast<char16_t>(0xd800 + ((point - 0x10000) >> 10));
            units += static_cast<char16_t>(0xdc00 + (point & 0x3ff));
        }
    }
    return units;
}

} // namespace Engine
