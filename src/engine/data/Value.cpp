/*
 * Implements the tree that parsed data lives in, with checked conversions out of it. A value's
 * kind decides which of its members count: bools and integers share one slot of a union with
 * reals, while lists and maps both keep their children in one vector, a map's children carrying
 * their own keys. The conversions throw a `FormatError` worded by `Summary`, and lookups answer
 * with null instead of throwing.
 */
#include "engine/data/Value.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/data/Codecs.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

namespace Engine {

// A set never moves its elements and none are erased, so the pointer stays valid, and equal paths
// share one.
const std::string* Location::InternFile(std::string_view path) {
    static std::set<std::string> files;
    return &*files.emplace(path).first;
}

std::string Location::ToString() const {
    return File ? fmt::format("content/{}:{}", *File, Line) : "content";
}

// Plain widening would turn 0.1f into 0.10000000149; going through its shortest text, "0.1", gives
// the double 0.1.
Value::Value(float number) : Value(ParseDouble(fmt::format("{}", number)).value_or(number)) {}

Value Value::List() {
    Value list;
    list.m_Kind = Kind::List;
    return list;
}

Value Value::Map() {
    Value map;
    map.m_Kind = Kind::Map;
    return map;
}

Value Value::Word(std::string text) {
    Value word{std::string()};
    if (text == "true" || text == "false") {
        word = Value(text == "true");
    } else if (const auto integer = ParseInt64(text)) {
        word = Value(*integer);
    } else if (const auto real = ParseDouble(text)) {
        word = Value(*real);
    }
    // Must come last, since the assignments above replace the whole value. The spelling is kept
    // beside the number: 1.50 counts as 1.5, but `AsText` still gives "1.50".
    word.m_Text = std::move(text);
    return word;
}

bool Value::AsBool() const {
    if (m_Kind == Kind::Bool) {
        return m_Integer != 0;
    }
    return IsNumber() ? AsDouble() != 0 : throw FormatError("expected true or false, not " + Summary());
}

std::int64_t Value::AsInt64() const {
    if (m_Kind == Kind::Integer) {
        return m_Integer;
    }
    // Up to 2^53 a double holds every whole number exactly. So 3.0 gives 3, while 3.5, infinity
    // and NaN throw.
    if (m_Kind == Kind::Real && std::trunc(m_Real) == m_Real && std::abs(m_Real) <= 0x1p53) {
        return static_cast<std::int64_t>(m_Real);
    }
    throw FormatError("expected a whole number, not " + Summary());
}

int Value::AsInt() const {
    return static_cast<int>(Detail::ReadInteger(*this, INT32_MIN, INT32_MAX));
}

double Value::AsDouble() const {
    if (!IsNumber()) {
        throw FormatError("expected a number, not " + Summary());
    }
    return m_Kind == Kind::Real ? m_Real : static_cast<double>(m_Integer);
}

std::string Value::AsText() const {
    if (IsText() || !m_Text.empty()) {
        return m_Text;
    }
    switch (m_Kind) {
    case Kind::Bool:
        return m_Integer ? "true" : "false";
    case Kind::Integer:
        return std::to_string(m_Integer);
    case Kind::Real:
        return fmt::format("{}", m_Real);
    default:
        throw FormatError("expected a text, not " + Summary());
    }
}

const Value* Value::Find(std::string_view key) const {
    return IsMap() ? FindIf(m_Items, [&](const Value& item) { return item.m_Key == key; }) : nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const {
    static const Value missing{};
    const Value* found = Find(key);
    // A missing key yields a null value, on which a further lookup also yields null, so
    // `data["a"]["b"]` needs no check in between.
    return found ? *found : missing;
}

Value& Value::Add(Value item) {
    m_Kind = Kind::List;
    item.m_Key.clear();
    // The reference holds only until the vector grows or loses an item.
    return m_Items.emplace_back(std::move(item));
}

Value& Value::Set(std::string_view key, Value item) {
    m_Kind = Kind::Map;
    item.m_Key = key;
    Value* existing = Find(key);
    // An existing key keeps its place in the order; a new one goes to the end.
    return existing ? *existing = std::move(item) : m_Items.emplace_back(std::move(item));
}

bool Value::Remove(std::string_view key) {
    const Value* found = Find(key);
    if (found) {
        m_Items.erase(m_Items.begin() + (found - m_Items.data()));
    }
    return found != nullptr;
}

std::string Value::Summary() const {
    switch (m_Kind) {
    case Kind::Null:
        return "nothing";
    case Kind::List:
        return fmt::format("a list of {}", m_Items.size());
    case Kind::Map:
        return "a map";
    case Kind::Text:
        return '"' + m_Text + '"';
    default:
        return AsText();
    }
}

bool Value::operator==(const Value& other) const {
    if (m_Kind != other.m_Kind) {
        // Integer 2 equals Real 2.0, but a number never equals a bool or a text.
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    }
    switch (m_Kind) {
    case Kind::Real:
        return m_Real == other.m_Real;
    case Kind::Text:
        return m_Text == other.m_Text;
    default:
        // Comparing the items recurses into this operator, which ignores keys, so these are
        // compared separately. Order counts, in maps too.
        return m_Integer == other.m_Integer && m_Items == other.m_Items &&
               std::ranges::equal(m_Items, other.m_Items, {}, &Value::m_Key, &Value::m_Key);
    }
}

} // namespace Engine
