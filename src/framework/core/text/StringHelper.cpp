/*
 * Small, stateless text tools: a stable hash, ordinals, the removal of bracketed parts and blanks,
 * and the reading of numbers out of mixed text. Both number readers share one search for digits,
 * so they agree on where a number starts and ends.
 */
#include "framework/core/text/StringHelper.h"

#include "engine/Engine.h"

using namespace Engine;

namespace Zelkra {

namespace {

std::string_view FirstDigits(std::string_view text) {
    constexpr std::string_view digits = "0123456789";
    // Without a digit the search gives npos, and removing more than the size is undefined; the
    // minimum leaves an empty text instead. A sign is dropped: "-7" gives "7".
    text.remove_prefix(std::min(text.find_first_of(digits), text.size()));
    return text.substr(0, text.find_first_not_of(digits));
}

template <class Units>
int HashUnits(const Units& units) {
    std::uint32_t hashes[2] = {0x15051505, 0x15051505}; // Of the even positions, and of the odd ones.
    for (std::size_t index = 0; index < units.size(); ++index) {
        // Unsigned arithmetic lets the product wrap in a defined way. The order matters: multiply,
        // then mix in the unit.
        hashes[index % 2] = (hashes[index % 2] * 33) ^ units[index];
    }
    return static_cast<int>(hashes[0] + hashes[1] * 1566083941u);
}

} // namespace

int StringHelper::GetDeterministicHashCode(std::string_view text) {
    // The hash is over UTF-16, whose units for ASCII are the bytes themselves.
    const bool isAscii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    // Both branches must agree. The first merely saves a conversion.
    return isAscii ? HashUnits(text) : HashUnits(ToUtf16(text));
}

std::string StringHelper::AddOrdinal(int number) {
    if (number <= 0) {
        return ToText(number);
    }
    constexpr const char* suffixes[] = {"th", "st", "nd", "rd"};
    const bool isTeen = number / 10 % 10 == 1;
    // The tens digit decides first: 112 is a teen and takes "th", while 22 takes "nd". A last
    // digit of 0 picks "th" by itself.
    return ToText(number) + suffixes[isTeen || number % 10 > 3 ? 0 : number % 10];
}

std::string StringHelper::TrimParenthesisText(std::string_view source) {
    std::string text(source);
    for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open)) {
        // A line break before the closing parenthesis leaves the opening one in place. Nesting is
        // not tracked: "a(b(c)d)" becomes "ad)".
        const std::size_t close = text.find_first_of(")\n", open);
        if (close != std::string::npos && text[close] == ')') {
            text.erase(open, close - open + 1);
        } else {
            // Steps past the parenthesis that stays, or the loop would find it again forever.
            ++open;
        }
    }
    return text;
}

int StringExtensions::ExtractNumber(std::string_view text) {
    return ParseInt(FirstDigits(text)).value_or(0);
}

float StringExtensions::ExtractDecimalNumber(std::string_view text) {
    return ParseFloat(FirstDigits(text)).value_or(0);
}

std::string StringExtensions::WithoutWhiteSpaces(std::string text) {
    // The byte is taken as unsigned because std::isspace is undefined for negative values other
    // than EOF.
    std::erase_if(text, [](unsigned char byte) { return std::isspace(byte); });
    return text;
}

std::string StringExtensions::EscapeBraces(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "{", "{{"), "}", "}}");
}

} // namespace Zelkra
