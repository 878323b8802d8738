#pragma once

#include "engine/Engine.h"

/// Traces that go straight to the engine's console, while the gate is open.
namespace Zelkra::Log {

/// Open at first; start-up leaves it open in debug builds only.
bool IsEnabled();
void SetEnabled(bool enabled);

void Error(std::string_view text);
void Print(std::string_view text);

/// "null" for what is absent, a blank before each element of a list, and a line for each field of an object or record.
template <class T>
std::string GetLogFor(const T& value) {
    std::string text;
    if constexpr (std::is_null_pointer_v<T>) {
        text = "null";
    } else if constexpr (std::is_constructible_v<Engine::FormatArgument, T> && !requires { value.Identity(); }) {
        text = Engine::ToText(value);
    } else if constexpr (std::ranges::range<T>) {
        for (const auto& element : value) {
            text += " " + GetLogFor(element);
        }
    } else if constexpr (requires { *value; }) {
        text = value ? GetLogFor(*value) : "null";
    } else {
        Engine::Value fields;
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            fields = Engine::Json::FieldsOf(value);
        } else {
            fields = Engine::Json::ToValue(value);
        }
        for (const Engine::Value& field : fields.Items()) {
            text += field.Key() + " = " + Engine::Json::Print(field) + "\n";
        }
    }
    return text;
}

/// One value as it is; several each between blanks.
template <class... Values>
void Debug(const Values&... values) {
    if (IsEnabled()) {
        const std::string blank = sizeof...(values) > 1 ? " " : "";
        Print((... + (blank + GetLogFor(values) + blank)));
    }
}

} // namespace Zelkra::Log
