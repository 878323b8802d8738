#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

class ClassInfo;
class Object;

namespace Detail {

/// Outlives its object for as long as anything refers to it. Main thread only.
struct Life {
    Object* Target = nullptr; ///< None once the object is destroyed.
    int Holders = 1;
};

} // namespace Detail

/// The base of everything with an identity: components, assets, services, models.
///
/// One owner holds it by `std::shared_ptr`; everyone else holds a `Ref`. A member coroutine keeps the memory of its
/// object alive until it ends.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// True once its scene or the content has let go of it. Only a coroutine that outlived its object sees this.
    bool IsDestroyed() const { return m_Life->Target == nullptr; }

    /// The declaration of its exact class; none for a class without `ENGINE_CLASS`.
    const ClassInfo* GetClass() const;
    /// The name of its exact class, without namespace.
    std::string ClassName() const;

    /// Runs after data has been written into its fields: on loading and cloning, before any other hook, and whenever
    /// an animation or a tool changes one. On a prefab's template it runs too.
    virtual void WhenSettingsChanged() {}
    /// Lets the content check report mistakes that field types cannot express, one sentence each.
    virtual void CheckContent(std::vector<std::string>& problems) const {}

protected:
    /// Empties every `Ref` to this object, now and for good.
    void MarkDestroyed() { m_Life->Target = nullptr; }

private:
    friend class RefBase;

    Detail::Life* m_Life;
};

/// The readable name of a type, without namespace.
std::string TypeName(const std::type_info& type);

/// The object behind a pointer to any class or interface; none if it is no `Object`.
template <class T>
Object* ToObject(T* pointer) {
    auto* target = const_cast<std::remove_const_t<T>*>(pointer);
    if constexpr (std::is_base_of_v<Object, T>) {
        return target;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<Object*>(target);
    } else {
        return nullptr;
    }
}

/// A test for "is a `T`" that can be handed to code which is no template.
struct TypeTest {
    const std::type_info* Type;
    bool (*Accepts)(Object&);

    template <class T>
    static TypeTest For() {
        return {&typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
    }
};

} // namespace Engine
