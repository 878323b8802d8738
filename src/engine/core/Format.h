#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// One value for a placeholder of `Format`.
struct FormatArgument {
    std::variant<std::int64_t, float, double, std::string> Content;

    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    FormatArgument(T number) : Content(static_cast<std::int64_t>(number)) {}
    FormatArgument(bool flag) : Content(flag ? "True" : "False") {}
    FormatArgument(float number) : Content(number) {}
    FormatArgument(double number) : Content(number) {}
    FormatArgument(const char* text) : Content(text) {}
    FormatArgument(std::string_view text) : Content(std::string(text)) {}
    FormatArgument(std::string text) : Content(std::move(text)) {}
};

/// How a language writes numbers: its decimal mark, the mark between groups of thousands, and a percentage, whose
/// "{0}" is the number.
struct NumberMarks {
    std::string_view Decimal = ".";
    std::string_view Group = ",";
    std::string_view Percent = "{0}%";
    /// Whether a whole number without a style has its thousands marked, as a count that players read ("12,500").
    bool GroupsCounts = false;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments,
                       const NumberMarks& marks = {});

/// Fills "{0}", "{1}" and so on; "{{" and "}}" give braces. A number takes a style after a colon: "00" or "0.##"
/// (digits), "F1" (decimals), "N0" (grouped), "D2" (padded), "P1" (percent), "X2" (hexadecimal). The decimal mark is
/// a point here; `Localization::Format` writes numbers as the player's language does. Throws `FormatError` for a
/// malformed pattern or a missing argument.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

/// The value as "{0}" shows it, or in one of the styles of `Format`.
std::string ToText(const FormatArgument& value, std::string_view style = {}, const NumberMarks& marks = {});

/// The whole text, less surrounding blanks, as a number; none if it is not one or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// These know the letters of ASCII and Latin-1.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// All text is UTF-8. Malformed bytes become the replacement character.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view points);
std::u16string ToUtf16(std::string_view text);

} // namespace Engine
