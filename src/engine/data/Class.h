#pragma once

#include "engine/core/Error.h"
#include "engine/core/Ref.h"
#include "engine/data/Value.h"

#include <any>
#include <array>
#include <cstring>

namespace Engine {

class Binding;
class Reader;

/// Gives the copy of an object that was cloned along, or the object itself.
using Remap = std::function<Object*(Object*)>;

/// How one type is read from data, written to it and cloned; see Codecs.h.
template <class T>
struct Codec;

/// A codec without its type.
struct ValueType {
    const std::type_info* Id;
    void (*Read)(void* target, const Value& data, Reader& reader);
    Value (*Write)(const void* source);
    void (*Copy)(void* target, const void* source, const Remap& remap);

    template <class T>
    static const ValueType& Of() {
        static constexpr ValueType type{
            &typeid(T),
            [](void* target, const Value& data, Reader& reader) {
                Codec<T>::Read(*static_cast<T*>(target), data, reader);
            },
            [](const void* source) { return Codec<T>::Write(*static_cast<const T*>(source)); },
            [](void* target, const void* source, const Remap& remap) {
                Codec<T>::Copy(*static_cast<T*>(target), *static_cast<const T*>(source), remap);
            }};
        return type;
    }
};

/// A data field of a declared class. `self` is the `Object*` of an object, or the address of a record.
struct FieldInfo {
    std::string Name;
    std::vector<std::string> Aliases;
    bool Required = false;
    const ValueType* Type = nullptr;

    void* Address(void* self) const;
    /// The field of `object`, if it is exactly a `T`.
    template <class T>
    T* In(Object& object) const {
        return *Type->Id == typeid(T) ? static_cast<T*>(Address(&object)) : nullptr;
    }

    std::vector<void* (*)(void*)> Casts; ///< From `self` to the included class that holds the field.
    void* (*Locate)(void* self, const void* member) = nullptr;
    std::array<char, sizeof(std::ptrdiff_t)> Member{};
};

/// A method that data may call, with no argument or one.
struct MethodInfo {
    std::string Name;
    const std::type_info* Parameter = nullptr;
    const std::type_info* Result = nullptr;
    /// Turns what data gives into the argument; none where there is no parameter, or data cannot express it.
    std::any (*ReadArgument)(const Value& data, Reader& reader) = nullptr;
    std::function<std::any(Object& target, const std::any& argument)> Invoke;
};

/// What a class has declared about itself, with what it inherits.
class ClassInfo {
public:
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Find(const std::type_info& type);
    /// Every class with an `ENGINE_CLASS`, by name.
    static std::vector<const ClassInfo*> All();

    std::string Name;
    const std::type_info* Type = nullptr;
    const ClassInfo* Base = nullptr;
    std::vector<FieldInfo> Fields; ///< In declaration order, the base's first.
    std::vector<MethodInfo> Methods;
    std::vector<std::any> Attachments;
    std::shared_ptr<Object> (*Create)() = nullptr; ///< None for an abstract class.

    bool IsA(const ClassInfo& other) const;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// The class's own attachment of that type, or else the nearest base's.
    template <class T>
    const T* FindAttachment() const {
        for (auto each = Attachments.rbegin(); each != Attachments.rend(); ++each) {
            if (const T* found = std::any_cast<T>(&*each)) {
                return found;
            }
        }
        return nullptr;
    }

    void ReadFields(void* self, const Value& data, Reader& reader) const;
    Value WriteFields(const void* self) const;
    void CopyFields(void* target, const void* source, const Remap& remap) const;
};

/// The source of data that is being read: content, which is strict, or saved JSON, which forgives.
class Reader {
public:
    /// Reports a mistake. Content collects them and reads on; JSON throws.
    virtual void Problem(const Value& at, const std::string& message) = 0;
    /// Whether unknown and missing required fields are mistakes.
    virtual bool IsStrict() const = 0;
    /// The object that `data` names or defines in place; none, after a problem, if there is no such.
    virtual Object* Resolve(const Value& data, TypeTest wanted) = 0;
    /// A new object of the class that `data` names, for its holder to own.
    virtual std::shared_ptr<Object> CreateOwned(const Value& data, TypeTest wanted) = 0;
    /// `offered` is the type of the argument that the event passes on, if any.
    virtual Binding Bind(const Value& data, const std::type_info* offered) = 0;

protected:
    ~Reader() = default;
};

template <class T>
class Class;

/// A class or record with a `Describe` of its own.
template <class T>
concept Described = requires(Class<T>& type) { T::Describe(type); };

/// Whether data can hold a `T`.
template <class T>
concept HasCodec = requires { sizeof(Codec<T>); };

/// Takes the one declaration of a class's data fields and bindable methods. Loading, cloning, JSON and the content
/// check all follow it.
///
///     void TollGate::Describe(Engine::Class<TollGate>& type) {
///         type.Field("Toll", &TollGate::m_Toll).Required("Door", &TollGate::m_Door).Method("Open", &TollGate::Open);
///     }
///     ENGINE_CLASS(TollGate, Engine::Component);
///
/// A plain record needs only its `Describe`.
template <class T>
class Class {
public:
    explicit Class(ClassInfo& info) : m_Info(info) {}

    template <class F, class Owner>
    Class& Field(const char* name, F Owner::* member) {
        FieldInfo& field = m_Info.Fields.emplace_back();
        field.Name = name;
        field.Type = &ValueType::Of<F>();
        field.Locate = [](void* self, const void* stored) -> void* {
            F Owner::* located;
            std::memcpy(&located, stored, sizeof located);
            return std::addressof(FromSelf(self)->*located);
        };
        std::memcpy(field.Member.data(), &member, sizeof member);
        return *this;
    }
    /// A field that content must fill.
    template <class F, class Owner>
    Class& Required(const char* name, F Owner::* member) {
        Field(name, member).m_Info.Fields.back().Required = true;
        return *this;
    }
    /// Another key under which the last field is read.
    Class& Alias(const char* name) {
        m_Info.Fields.back().Aliases.emplace_back(name);
        return *this;
    }

    template <class R, class Owner, class... Parameter>
    Class& Method(const char* name, R (Owner::*method)(Parameter...)) {
        return AddMethod<R, std::decay_t<Parameter>...>(name, method);
    }
    template <class R, class Owner, class... Parameter>
    Class& Method(const char* name, R (Owner::*method)(Parameter...) const) {
        return AddMethod<R, std::decay_t<Parameter>...>(name, method);
    }

    /// Takes over what a base declares that `ENGINE_CLASS` cannot name: a class template, or a record's base.
    template <class Part>
    Class& Include() {
        const std::size_t first = m_Info.Fields.size();
        Class<Part> part(m_Info);
        Part::Describe(part);
        if constexpr (!std::is_base_of_v<Object, Part>) {
            for (std::size_t index = first; index < m_Info.Fields.size(); ++index) {
                auto& casts = m_Info.Fields[index].Casts;
                casts.insert(casts.begin(), [](void* self) -> void* { return static_cast<Part*>(FromSelf(self)); });
            }
        }
        return *this;
    }

    /// Describes the class further, for `ClassInfo::FindAttachment`.
    template <class Attachment>
    Class& Attach(Attachment attachment) {
        m_Info.Attachments.emplace_back(std::move(attachment));
        return *this;
    }

private:
    static T* FromSelf(void* self) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(static_cast<Object*>(self));
        } else {
            return static_cast<T*>(self);
        }
    }

    template <class R, class... Parameter, class Pointer>
    Class& AddMethod(const char* name, Pointer pointer) {
        static_assert(sizeof...(Parameter) <= 1, "Data can call methods with at most one parameter.");
        MethodInfo& method = m_Info.Methods.emplace_back();
        method.Name = name;
        method.Result = &typeid(std::decay_t<R>);
        (DescribeParameter<Parameter>(method), ...);
        method.Invoke = [pointer](Object& target, const std::any& argument) -> std::any {
            T& self = static_cast<T&>(target);
            if constexpr (std::is_void_v<R>) {
                (self.*pointer)(std::any_cast<Parameter>(argument)...);
                return {};
            } else {
                return (self.*pointer)(std::any_cast<Parameter>(argument)...);
            }
        };
        return *this;
    }

    template <class Parameter>
    static void DescribeParameter(MethodInfo& method) {
        method.Parameter = &typeid(Parameter);
        if constexpr (HasCodec<Parameter>) {
            method.ReadArgument = [](const Value& data, Reader& reader) -> std::any {
                Parameter argument{};
                Codec<Parameter>::Read(argument, data, reader);
                return argument;
            };
        }
    }

    ClassInfo& m_Info;
};

/// Names a declared class. Content writes the name.
class ClassRef {
public:
    ClassRef() = default;
    ClassRef(const ClassInfo* info) : m_Info(info) {}
    template <class T>
    static ClassRef Of() {
        return ClassInfo::Find(typeid(T));
    }

    explicit operator bool() const { return m_Info != nullptr; }
    const ClassInfo* Info() const { return m_Info; }
    /// Empty for no class.
    std::string Name() const { return m_Info ? m_Info->Name : std::string(); }

    /// Whether the object is of exactly this class.
    bool IsClassOf(const Object& object) const { return m_Info && *m_Info->Type == typeid(object); }
    /// Whether the object is of this class or a subclass.
    bool Includes(const Object& object) const { return ClassRef(object.GetClass()).IsA(*this); }
    bool IsA(ClassRef other) const { return m_Info && other && m_Info->IsA(*other.m_Info); }

    /// A new object with default fields; none if it is no `T`. Components are made by `SceneObject::AddComponent`.
    template <class T = Object>
    std::shared_ptr<T> Create() const {
        return std::dynamic_pointer_cast<T>(CreateObject());
    }

    bool operator==(const ClassRef&) const = default;

private:
    std::shared_ptr<Object> CreateObject() const;

    const ClassInfo* m_Info = nullptr;
};

namespace Detail {

bool RegisterClass(const char* name, const std::type_info& type, const std::type_info& base,
                   void (*describe)(ClassInfo&), std::shared_ptr<Object> (*create)());

template <class T, class Base>
bool RegisterClass(const char* name) {
    static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Object, Base>, "The base must be an Object.");
    std::shared_ptr<Object> (*create)() = nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
        create = [] { return std::shared_ptr<Object>(static_cast<Object*>(new T())); };
    }
    const auto describe = [](ClassInfo& info) {
        if constexpr (Described<T>) {
            Class<T> type(info);
            T::Describe(type);
        }
    };
    return RegisterClass(name, typeid(T), typeid(Base), describe, create);
}

/// The names of an enumeration's values.
struct EnumNames {
    EnumNames(std::string_view names, std::vector<std::int64_t> values);
    template <class E>
    EnumNames(std::string_view names, std::initializer_list<E> values) : EnumNames(names, Numbers(values)) {}

    /// The number as text where it has no name.
    std::string NameOf(std::int64_t value) const;
    /// From a name, a number, or a list of flags.
    std::int64_t Read(const Value& data) const;

    std::vector<std::string> Names;
    std::vector<std::int64_t> Values;

private:
    template <class E>
    static std::vector<std::int64_t> Numbers(std::initializer_list<E> values) {
        std::vector<std::int64_t> numbers;
        for (const E value : values) {
            numbers.push_back(static_cast<std::int64_t>(value));
        }
        return numbers;
    }
};

} // namespace Detail

/// The name of a value of an enumeration that has an `ENGINE_ENUM`.
template <class E>
std::string EnumName(E value) {
    return NamesOfEnum(value).NameOf(static_cast<std::int64_t>(value));
}

/// All values of an enumeration that has an `ENGINE_ENUM`, in its order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const std::int64_t number : NamesOfEnum(E{}).Values) {
        values.push_back(static_cast<E>(number));
    }
    return values;
}

} // namespace Engine

#define ENGINE_PASTE_TOKENS(a, b) a##b
#define ENGINE_PASTE(a, b) ENGINE_PASTE_TOKENS(a, b)

/// In the class's source file: makes it known by name. `Base` is its nearest base with an `ENGINE_CLASS`, such as
/// `Engine::Component`, `Engine::Asset` or `Engine::Object`. Abstract classes have one too.
#define ENGINE_CLASS(Type, Base)                                                                                       \
    [[maybe_unused]] static const bool ENGINE_PASTE(s_Declared, __COUNTER__) =                                         \
        ::Engine::Detail::RegisterClass<Type, Base>(#Type)

/// After an enumeration, in its namespace: lets content write its values by name.
///
///     ENGINE_ENUM(Toll, Free, Gold, Gems);
#define ENGINE_ENUM(Type, ...)                                                                                         \
    [[maybe_unused]] inline const ::Engine::Detail::EnumNames& NamesOfEnum(Type) {                                     \
        using enum Type;                                                                                               \
        static const ::Engine::Detail::EnumNames s_Names(#__VA_ARGS__, {__VA_ARGS__});                                 \
        return s_Names;                                                                                                \
    }                                                                                                                  \
    static_assert(true)
