#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where a value was written.
struct Location {
    const std::string* File = nullptr; ///< Below the content folder. One pointer per file, valid for good.
    int Line = 0;

    static const std::string* InternFile(std::string_view path);
    /// As "content/prefabs/Gate.yaml:12".
    std::string ToString() const;
};

/// A tree of plain data: what YAML and JSON are read into, and what JSON is written from. Maps keep their order.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, List, Map };

    Value() = default;
    Value(bool flag) : m_Kind(Kind::Bool), m_Integer(flag) {}
    template <class T>
        requires std::is_integral_v<T>
    Value(T number) : m_Kind(Kind::Integer), m_Integer(static_cast<std::int64_t>(number)) {}
    /// Takes the shortest decimal that reads back as `number`, so that 0.1f is written as 0.1.
    Value(float number);
    Value(double number) : m_Kind(Kind::Real), m_Real(number) {}
    Value(std::string text) : m_Kind(Kind::Text), m_Text(std::move(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    static Value List();
    static Value Map();
    /// An unquoted word of YAML: a number or a bool if it looks like one, which can still be read as its text.
    static Value Word(std::string text);

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsNumber() const { return m_Kind == Kind::Integer || m_Kind == Kind::Real; }
    bool IsText() const { return m_Kind == Kind::Text; }
    bool IsList() const { return m_Kind == Kind::List; }
    bool IsMap() const { return m_Kind == Kind::Map; }

    // These throw `FormatError`, saying what was expected. A number is accepted as a bool, and either as text.
    bool AsBool() const;
    std::int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    std::string AsText() const;

    /// The items of a list or the values of a map; none for anything else.
    const std::vector<Value>& Items() const { return m_Items; }
    std::vector<Value>& Items() { return m_Items; }
    /// Its key, if it is a value of a map.
    const std::string& Key() const { return m_Key; }
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// A null value where the key is missing.
    const Value& operator[](std::string_view key) const;

    /// Appends to a list, which a null value becomes. Returns the new item.
    Value& Add(Value item);
    /// Sets a key of a map, which a null value becomes. Returns the new item.
    Value& Set(std::string_view key, Value item);
    bool Remove(std::string_view key);

    const Location& Where() const { return m_Where; }
    void SetWhere(Location where) { m_Where = where; }
    /// For messages: `"text"`, `12`, `a list`.
    std::string Summary() const;

    /// Compares content, not location.
    bool operator==(const Value& other) const;

private:
    Kind m_Kind = Kind::Null;
    union {
        std::int64_t m_Integer = 0;
        double m_Real;
    };
    Location m_Where;
    std::string m_Key;
    std::string m_Text;
    std::vector<Value> m_Items;
};

} // namespace Engine
