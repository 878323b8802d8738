#pragma once

#include "framework/core/Singleton.h"

namespace Zelkra {

/// Assets and prefabs by name, for code that holds no reference to them. The content keeps what it has loaded.
class ResourceLoaderManager : public Singleton<ResourceLoaderManager> {
public:
    /// Empty if there is none.
    template <class T>
    Engine::Ref<T> Load(std::string_view path) const {
        return Engine::Content::Find<T>(path);
    }
    /// A copy of the prefab in the active scene; empty if there is no such prefab.
    template <class T>
    Engine::Ref<T> LoadAndInit(std::string_view path) const {
        const Engine::Ref<T> prefab = Load<T>(path);
        return prefab ? Engine::Instantiate(prefab) : nullptr;
    }
};

using LoadResourcesCache = ResourceLoaderManager;

} // namespace Zelkra
