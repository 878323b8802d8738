#pragma once

#include "engine/Engine.h"

// Tables of assets by id or key. The first matching entry counts, and `Default` stands for everything not listed.
// A concrete table derives from one of these, and its `Describe` calls `type.Include<...>()` with that base.

namespace Zelkra {

template <class T>
struct ObjectForId {
    int Id = 0;
    T Object{};

    static void Describe(Engine::Class<ObjectForId>& type) {
        type.Field("Id", &ObjectForId::Id).Field("Object", &ObjectForId::Object);
    }
};

template <class K, class V>
struct KeyValueObject {
    K Key{};
    V Value{};

    static void Describe(Engine::Class<KeyValueObject>& type) {
        type.Field("Key", &KeyValueObject::Key).Field("Value", &KeyValueObject::Value);
    }
};

/// The `value` of the first entry whose `key` is `wanted`, or else `fallback`.
template <class Entry, class Key, class KeyField, class ValueField, class V>
const V& LookUp(const std::vector<Entry>& entries, KeyField key, const Key& wanted, ValueField value,
                const V& fallback) {
    const Entry* found = Engine::FindIf(entries, [&](const Entry& entry) { return entry.*key == wanted; });
    return found ? found->*value : fallback;
}

template <class T, class TO = ObjectForId<T>>
class IdBasedScriptableRepository : public Engine::Asset {
public:
    static void Describe(Engine::Class<IdBasedScriptableRepository>& type) {
        type.Field("Default", &IdBasedScriptableRepository::m_Default)
            .Field("IdRepository", &IdBasedScriptableRepository::m_IdRepository);
    }

    const T& GetObject(int id) const { return LookUp(m_IdRepository, &TO::Id, id, &TO::Object, m_Default); }

private:
    T m_Default{};
    std::vector<TO> m_IdRepository;
};

template <class K, class V, class P = KeyValueObject<K, V>>
class ScriptableRepository : public Engine::Asset {
public:
    static void Describe(Engine::Class<ScriptableRepository>& type) {
        type.Field("Default", &ScriptableRepository::m_Default)
            .Field("IdRepository", &ScriptableRepository::m_IdRepository);
    }

    virtual V GetObject(const K& key) const { return LookUp(m_IdRepository, &P::Key, key, &P::Value, m_Default); }

private:
    V m_Default{};
    std::vector<P> m_IdRepository;
};

} // namespace Zelkra
