/*
 * Each object shares a small counted Life block with its references, and whoever drops the last
 * share frees it. Destroying the object only clears the block's target, which empties every
 * reference at once without visiting them. The remaining functions look up an object's exact class
 * and turn type information into the readable names that the errors here use.
 */
#include "engine/core/Object.h"

#include "engine/core/Event.h"
#include "engine/data/Class.h"

#include <cxxabi.h>

namespace Engine {

Object::Object() : m_Life(new Detail::Life{this}) {}

Object::~Object() {
    MarkDestroyed();
    // References that remain keep the block, so they can still tell that their target is gone.
    if (--m_Life->Holders == 0) {
        delete m_Life;
    }
}

const ClassInfo* Object::GetClass() const {
    return ClassInfo::Find(typeid(*this));
}

std::string Object::ClassName() const {
    return TypeName(typeid(*this));
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching backwards from the first '<' ignores a "::" inside template arguments:
    // A::Box<B::C> gives Box<B::C>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void RefBase::Attach(Object* object, const std::type_info& type) {
    if (!object) {
        throw ArgumentError("A Ref cannot point at a " + TypeName(type) + ": derive it publicly from Engine::Object.");
    }
    m_Life = object->m_Life;
    Hold();
}

void RefBase::ThrowEmpty(const char* signature) const {
    // The compiler ends the signature with "[T = Some::Class]", which works for incomplete types too.
    std::string_view type = signature;
    type.remove_prefix(type.rfind("T = ") + 4);
    type.remove_suffix(1);
    throw EmptyReference("A reference to a " + std::string(type) +
                         (WasSet() ? " was used after its target was destroyed." : " was used, but is empty."));
}

HandlerId HandlerId::Unique(Ref<Object> owner) {
    static std::uintptr_t serial = 0;
    return {std::move(owner), {0, 0, ++serial}};
}

} // namespace Engine
