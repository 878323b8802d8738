/*
 * Turns JSON text into `Value` trees and back, and fills objects from those trees. Text passes
 * through the library's ordered node, so that maps keep their order, and `FromNode` and `ToNode`
 * walk the two trees recursively. Both forms of `ReadInto` hand a fresh `JsonReader` to the codec
 * or class declaration, which calls back into it for references, owned objects and problems. Owned
 * objects are read by the same `ReadInto`, so nesting needs no further code.
 */
#include "engine/data/Json.h"

#include "engine/content/Content.h"
#include "engine/data/DataEvent.h"

#include <nlohmann/json.hpp>

namespace Engine::Json {
namespace {

using Node = nlohmann::ordered_json;

/// Deeper than any record, and shallow enough for the stack.
constexpr int DeepestNesting = 100;

Value FromNode(const Node& node) {
    switch (node.type()) {
    case Node::value_t::boolean:
        return node.get<bool>();
    case Node::value_t::number_integer:
        return node.get<std::int64_t>();
    case Node::value_t::number_unsigned:
        // The library reports a non-negative integer as unsigned, so 5 comes this way and stays an
        // Integer. `Value` has no unsigned kind: 9223372036854775808, one above INT64_MAX, becomes
        // a Real.
        return node.get<std::uint64_t>() <= INT64_MAX ? Value(node.get<std::int64_t>()) : Value(node.get<double>());
    case Node::value_t::number_float:
        return node.get<double>();
    case Node::value_t::string:
        return node.get<std::string>();
    case Node::value_t::array:
    case Node::value_t::object: {
        Value all = node.is_array() ? Value::List() : Value::Map();
        for (const auto& item : node.items()) {
            node.is_array() ? all.Add(FromNode(item.value())) : all.Set(item.key(), FromNode(item.value()));
        }
        return all;
    }
    default:
        return {};
    }
}

Node ToNode(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Null:
        return nullptr;
    case Value::Kind::Bool:
        return value.AsBool();
    case Value::Kind::Integer:
        return value.AsInt64();
    case Value::Kind::Real:
        return value.AsDouble();
    case Value::Kind::Text:
        return value.AsText();
    default:
        Node all = value.IsList() ? Node::array() : Node::object();
        for (const Value& item : value.Items()) {
            (value.IsList() ? all.emplace_back() : all[item.Key()]) = ToNode(item);
        }
        return all;
    }
}

class JsonReader final : public Reader {
public:
    // Throwing means that the first problem reported ends the read.
    void Problem(const Value&, const std::string& message) override { throw FormatError(message); }
    bool IsStrict() const override { return false; }

    /// An asset that the game no longer has reads as none.
    Object* Resolve(const Value& data, TypeTest wanted) override { return Content::FindObject(data.AsText(), wanted); }

    std::shared_ptr<Object> CreateOwned(const Value& data, TypeTest wanted) override {
        // A "class" key names the type to create; without one, the wanted type itself is used. A
        // name that is unknown, cannot be created or is of another kind ends in the same error
        // below.
        const ClassRef type =
            data.Find("class") ? ClassInfo::Find(data["class"].AsText()) : ClassInfo::Find(*wanted.Type);
        const std::shared_ptr<Object> object = type && type.Info()->Create ? type.Create() : nullptr;
        if (!object || !wanted.Accepts(*object)) {
            throw FormatError("expected a kind of " + TypeName(*wanted.Type) + ", not " + data["class"].Summary());
        }
        ReadInto(*object, data);
        return object;
    }

    Binding Bind(const Value&, const std::type_info*) override { throw FormatError("saved data cannot bind methods"); }
};

const ClassInfo& DeclarationOf(const Object& object) {
    const ClassInfo* info = object.GetClass();
    return info ? *info : throw ArgumentError(object.ClassName() + " has no fields: give it an ENGINE_CLASS.");
}

} // namespace

Value Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Node::parse_event_t, Node&) {
        // Checked while the text is parsed, before `FromNode` recurses over the result: a depth of
        // 100 passes, 101 throws.
        return depth <= DeepestNesting ? true : throw FormatError("The JSON text is nested too deeply.");
    };
    try {
        return FromNode(Node::parse(text, limitDepth));
    } catch (const Node::exception& error) {
        throw FormatError(error.what());
    }
}

std::string Print(const Value& value, int indent) {
    // Invalid UTF-8 is written as the replacement character instead of throwing. A negative indent
    // gives one line.
    return ToNode(value).dump(indent, ' ', false, Node::error_handler_t::replace);
}

void ReadInto(void* target, const ValueType& type, const Value& data) {
    JsonReader reader;
    type.Read(target, data, reader);
}

void ReadInto(Object& target, const Value& data) {
    JsonReader reader;
    DeclarationOf(target).ReadFields(&target, data, reader);
    // Comes after the fields so that the object sees its new values. If reading them throws, this
    // is not called.
    target.WhenSettingsChanged();
}

Value FieldsOf(const Object& source) {
    return DeclarationOf(source).WriteFields(&source);
}

} // namespace Engine::Json
