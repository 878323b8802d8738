#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// An asset that collects things while the game runs. It begins with what content lists, which it never changes.
template <class T>
class RuntimeSet : public Engine::Asset {
public:
    static void Describe(Engine::Class<RuntimeSet>& type) { type.Field("Objects", &RuntimeSet::m_Objects); }
    void WhenLoaded() override { m_Set = m_Objects; }

    const std::vector<T>& Get() const { return m_Set; }
    /// Unless it is there already.
    void Add(const T& item) {
        if (!Engine::Contains(m_Set, item)) {
            m_Set.push_back(item);
        }
    }
    void Remove(const T& item) { Engine::RemoveFirst(m_Set, item); }
    void Clear() { m_Set.clear(); }

private:
    std::vector<T> m_Objects;
    std::vector<T> m_Set;
};

} // namespace Zelkra
