#pragma once

#include <string>
#include <string_view>

namespace Zelkra::StringHelper {

/// The same on every run and device. Saves hold it, so it must never change.
int GetDeterministicHashCode(std::string_view text);
/// "1st", "12th"; no suffix below 1.
std::string AddOrdinal(int number);
/// Without everything from an opening parenthesis to the next closing one. The blanks around it stay.
std::string TrimParenthesisText(std::string_view source);

} // namespace Zelkra::StringHelper

namespace Zelkra::StringExtensions {

/// The first run of digits; 0 if there is none, or it does not fit.
int ExtractNumber(std::string_view text);
/// The same: it stops at a decimal mark.
float ExtractDecimalNumber(std::string_view text);
std::string WithoutWhiteSpaces(std::string text);
/// Doubles every brace, for a text that becomes part of a pattern of `Engine::Format`.
std::string EscapeBraces(std::string_view text);

} // namespace Zelkra::StringExtensions
