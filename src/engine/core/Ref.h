#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <source_location>
#include <utility>

namespace Engine {

/// The part of a `Ref` that does not depend on its type.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) : m_Life(other.m_Life) { Hold(); }
    RefBase(RefBase&& other) noexcept : m_Life(std::exchange(other.m_Life, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(m_Life, other.m_Life);
        return *this;
    }
    ~RefBase() {
        if (m_Life && --m_Life->Holders == 0) {
            delete m_Life;
        }
    }

    explicit operator bool() const { return m_Life && m_Life->Target; }
    Object* GetObject() const { return m_Life ? m_Life->Target : nullptr; }
    /// Whether it was ever given a target, also one that is gone by now.
    bool WasSet() const { return m_Life != nullptr; }
    /// The same for all references to one object, whatever their type, also after its destruction.
    const void* Identity() const { return m_Life; }

protected:
    /// Throws unless `object` is given: `type` is then an interface whose implementer is no `Object`.
    void Attach(Object* object, const std::type_info& type);
    [[noreturn]] void ThrowEmpty(const char* signature) const;

private:
    void Hold() {
        if (m_Life) {
            ++m_Life->Holders;
        }
    }

    Detail::Life* m_Life = nullptr;
};

/// Points at an `Object`, by its class or by one of its interfaces, without owning it.
///
/// It tests false once the target is destroyed, and using an empty one throws `EmptyReference`. `T` may be incomplete
/// wherever the reference is only stored, copied, tested or compared.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target) {
        if (target) {
            Attach(ToObject(target), typeid(*target));
        }
    }
    /// From an object, by one of its interfaces: quicker than from a pointer to the interface, behind which the object
    /// must be looked for.
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>)
    Ref(U* target) : m_Target(target) {
        if (target) {
            Attach(target, typeid(*target));
        }
    }
    Ref(T& target) : Ref(std::addressof(target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const std::shared_ptr<U>& target) : Ref(static_cast<T*>(target.get())) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(other), m_Target(other.Get()) {}

    /// The target, or none. Never keep the pointer beyond the frame.
    T* Get() const { return *this ? m_Target : nullptr; }
    T* operator->() const {
        if (!*this) {
            ThrowEmpty(__PRETTY_FUNCTION__);
        }
        return m_Target;
    }
    T& operator*() const { return *operator->(); }

    /// The target as another class or interface; empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetObject());
    }
    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(GetObject()) != nullptr;
    }

    /// A share in the target's memory, for a field that holds either an asset or a private copy of one.
    std::shared_ptr<T> Share() const {
        return *this ? std::shared_ptr<T>(GetObject()->shared_from_this(), m_Target) : nullptr;
    }

    bool operator==(std::nullptr_t) const { return !*this; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    template <class U>
    bool operator==(U* other) const {
        return GetObject() == ToObject(other);
    }
    template <class U>
    bool operator==(const std::shared_ptr<U>& other) const {
        return *this == other.get();
    }

private:
    T* m_Target = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(const std::shared_ptr<T>&) -> Ref<T>;

/// Wraps a callback that uses `owner`, so that it does nothing once the owner is gone.
template <class Owner, class Callback>
auto Guarded(Owner* owner, Callback callback) {
    return [alive = Ref<Object>(ToObject(owner)), callback = std::move(callback)](auto&&... arguments) {
        if (alive) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};
