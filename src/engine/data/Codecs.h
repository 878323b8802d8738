#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Lists.h"
#include "engine/data/Class.h"
#include "engine/math/Curve.h"

#include <limits>
#include <optional>

// The types that a declared field may have. To add one, specialise `Codec` next to it. `Read` throws `FormatError` for
// data of the wrong shape, and the reader adds the place.

namespace Engine {

/// The base of codecs for types that hold no references.
template <class T>
struct PlainCodec {
    static void Copy(T& target, const T& source, const Remap&) { target = source; }
};

#define ENGINE_DECLARE_CODEC(Type)                                                                                     \
    template <>                                                                                                        \
    struct Codec<Type> : PlainCodec<Type> {                                                                            \
        static void Read(Type& target, const Value& data, Reader& reader);                                             \
        static Value Write(const Type& source);                                                                        \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Value);
ENGINE_DECLARE_CODEC(Vector2);
ENGINE_DECLARE_CODEC(Vector3);
ENGINE_DECLARE_CODEC(Vector4);
ENGINE_DECLARE_CODEC(Vector2Int);
ENGINE_DECLARE_CODEC(Vector3Int);
ENGINE_DECLARE_CODEC(Color);
ENGINE_DECLARE_CODEC(Rect);
ENGINE_DECLARE_CODEC(Curve);
ENGINE_DECLARE_CODEC(Gradient);
ENGINE_DECLARE_CODEC(TimeSpan);
ENGINE_DECLARE_CODEC(DateTime);
ENGINE_DECLARE_CODEC(ClassRef);

namespace Detail {

std::int64_t ReadInteger(const Value& data, std::int64_t lowest, std::uint64_t highest);
/// The items of a list; none for a null value.
const std::vector<Value>& ReadList(const Value& data);
const std::vector<Value>& ReadMap(const Value& data);
/// The name of an asset, or null.
Value WriteReference(const Object* target);
Value WriteOwned(const Object* source);
std::shared_ptr<Object> CloneOwned(const Object& source, const Remap& remap);

} // namespace Detail

template <class T>
    requires std::is_integral_v<T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& target, const Value& data, Reader&) {
        using Limits = std::numeric_limits<T>;
        target = static_cast<T>(Detail::ReadInteger(data, Limits::min(), Limits::max()));
    }
    static Value Write(T source) { return source; }
};

/// Written as a number. With an `ENGINE_ENUM`, content gives the name, or a list of names for flags.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& target, const Value& data, Reader&) {
        if constexpr (requires { NamesOfEnum(target); }) {
            target = static_cast<T>(NamesOfEnum(target).Read(data));
        } else {
            target = static_cast<T>(data.AsInt64());
        }
    }
    static Value Write(T source) { return static_cast<std::int64_t>(source); }
};

/// A record: a map of its declared fields. If it has a `void ReadShorthand(const Value&)`, data that is no map goes
/// there, so that content can write `Wait: 3h` or `Amount: [2, 5]`.
template <class T>
    requires Described<T> && (!std::is_base_of_v<Object, T>)
struct Codec<T> {
    static const ClassInfo& Info() {
        static const ClassInfo info = [] {
            ClassInfo described{.Name = TypeName(typeid(T)), .Type = &typeid(T)};
            Class<T> type(described);
            T::Describe(type);
            return described;
        }();
        return info;
    }
    static void Read(T& target, const Value& data, Reader& reader) {
        if constexpr (requires { target.ReadShorthand(data); }) {
            if (!data.IsMap() && !data.IsNull()) {
                return target.ReadShorthand(data);
            }
        }
        Info().ReadFields(std::addressof(target), data, reader);
    }
    static Value Write(const T& source) { return Info().WriteFields(std::addressof(source)); }
    static void Copy(T& target, const T& source, const Remap& remap) {
        Info().CopyFields(std::addressof(target), std::addressof(source), remap);
    }
};

/// The name of an asset or prefab, the path of a scene object, or an asset defined in place; see docs/content.md.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& target, const Value& data, Reader& reader) {
        target = data.IsNull() ? nullptr : dynamic_cast<T*>(reader.Resolve(data, TypeTest::For<T>()));
    }
    static Value Write(const Ref<T>& source) { return Detail::WriteReference(source.GetObject()); }
    static void Copy(Ref<T>& target, const Ref<T>& source, const Remap& remap) {
        Object* mapped = remap(source.GetObject());
        target = mapped == source.GetObject() ? source : Ref<T>(dynamic_cast<T*>(mapped));
    }
};

/// Something that its holder owns and that is cloned with it: a record, or an object of the class under `class`.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static constexpr bool IsRecord = Described<T> && !std::is_base_of_v<Object, T>;

    static void Read(std::shared_ptr<T>& target, const Value& data, Reader& reader) {
        if (data.IsNull()) {
            target = nullptr;
        } else if constexpr (IsRecord) {
            Codec<T>::Read(*(target = std::make_shared<T>()), data, reader);
        } else {
            target = std::dynamic_pointer_cast<T>(reader.CreateOwned(data, TypeTest::For<T>()));
        }
    }
    static Value Write(const std::shared_ptr<T>& source) {
        if constexpr (IsRecord) {
            return source ? Codec<T>::Write(*source) : Value();
        } else {
            return Detail::WriteOwned(ToObject(source.get()));
        }
    }
    static void Copy(std::shared_ptr<T>& target, const std::shared_ptr<T>& source, const Remap& remap) {
        if (!source) {
            target = nullptr;
        } else if constexpr (IsRecord) {
            Codec<T>::Copy(*(target = std::make_shared<T>()), *source, remap);
        } else {
            target = std::dynamic_pointer_cast<T>(Detail::CloneOwned(*ToObject(source.get()), remap));
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& target, const Value& data, Reader& reader) {
        data.IsNull() ? target.reset() : Codec<T>::Read(target.emplace(), data, reader);
    }
    static Value Write(const std::optional<T>& source) { return source ? Codec<T>::Write(*source) : Value(); }
    static void Copy(std::optional<T>& target, const std::optional<T>& source, const Remap& remap) {
        source ? Codec<T>::Copy(target.emplace(), *source, remap) : target.reset();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& target, const Value& data, Reader& reader) {
        target.clear();
        for (const Value& item : Detail::ReadList(data)) {
            T read{};
            Codec<T>::Read(read, item, reader);
            target.push_back(std::move(read));
        }
    }
    static Value Write(const std::vector<T>& source) {
        Value list = Value::List();
        for (const auto& item : source) {
            list.Add(Codec<T>::Write(item));
        }
        return list;
    }
    static void Copy(std::vector<T>& target, const std::vector<T>& source, const Remap& remap) {
        target.clear();
        for (const auto& item : source) {
            T copy{};
            Codec<T>::Copy(copy, item, remap);
            target.push_back(std::move(copy));
        }
    }
};

/// A map whose keys are texts, numbers, enumerations or asset names.
template <class Key, class Mapped>
struct Codec<OrderedMap<Key, Mapped>> {
    static void Read(OrderedMap<Key, Mapped>& target, const Value& data, Reader& reader) {
        target.Clear();
        for (const Value& item : Detail::ReadMap(data)) {
            Value word = Value::Word(item.Key());
            word.SetWhere(item.Where());
            Key key{};
            Codec<Key>::Read(key, word, reader);
            Codec<Mapped>::Read(target[key], item, reader);
        }
    }
    static Value Write(const OrderedMap<Key, Mapped>& source) {
        Value map = Value::Map();
        for (const auto& [key, item] : source) {
            map.Set(Codec<Key>::Write(key).AsText(), Codec<Mapped>::Write(item));
        }
        return map;
    }
    static void Copy(OrderedMap<Key, Mapped>& target, const OrderedMap<Key, Mapped>& source, const Remap& remap) {
        target.Clear();
        for (const auto& [key, item] : source) {
            Key copiedKey{};
            Codec<Key>::Copy(copiedKey, key, remap);
            Codec<Mapped>::Copy(target[copiedKey], item, remap);
        }
    }
};

} // namespace Engine
