#pragma once

#include "engine/data/Codecs.h"

/// JSON for records and for anything else with a codec: compact, fields in declaration order, integers exact,
/// enumerations as numbers. Reading skips unknown keys, leaves missing and null ones at their defaults, accepts
/// numbers as bools, and throws `FormatError` for malformed text or a value of the wrong kind.
namespace Engine::Json {

Value Parse(std::string_view text);
/// On one line, unless an `indent` is given.
std::string Print(const Value& value, int indent = -1);

void ReadInto(void* target, const ValueType& type, const Value& data);
/// Overwrites the declared fields of an object.
void ReadInto(Object& target, const Value& data);
/// The declared fields of an object.
Value FieldsOf(const Object& source);

template <class T>
Value ToValue(const T& source) {
    return Codec<T>::Write(source);
}

template <class T>
T FromValue(const Value& data) {
    T target{};
    ReadInto(std::addressof(target), ValueType::Of<T>(), data);
    return target;
}

template <class T>
std::string Write(const T& source) {
    return Print(ToValue(source));
}

template <class T>
T Read(std::string_view text) {
    return FromValue<T>(Parse(text));
}

} // namespace Engine::Json
