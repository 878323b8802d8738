#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// Content writes a plain list.
template <class T>
using SerializableCollection = std::vector<T>;

/// Some assets. Content lists them under `Collection`, or writes a class's name for all assets of that class.
struct ScriptableAssetsCollection {
    SerializableCollection<Engine::Ref<Engine::Asset>> Collection;
    Engine::ClassRef AllOf;

    static void Describe(Engine::Class<ScriptableAssetsCollection>& type);
    void ReadShorthand(const Engine::Value& data);

    /// The listed ones, and then those of the class in the order of files and lines.
    std::vector<Engine::Ref<Engine::Asset>> Assets() const;
    /// Those of them that are a `T`.
    template <class T>
    std::vector<Engine::Ref<T>> AssetsOf() const {
        std::vector<Engine::Ref<T>> typed;
        for (const Engine::Ref<Engine::Asset>& asset : Assets()) {
            if (const Engine::Ref<T> match = asset.template As<T>()) {
                typed.push_back(match);
            }
        }
        return typed;
    }
};

/// Assets by name.
class AssetTable {
public:
    /// Throws if there is no asset of that name, or it is no `T`.
    template <class T>
    Engine::Ref<T> Get(std::string_view name) const {
        return dynamic_cast<T*>(&GetAsset(name, Engine::TypeTest::For<T>()));
    }
    /// In the order in which they were added.
    template <class T>
    std::vector<Engine::Ref<T>> GetAll() const {
        std::vector<Engine::Ref<T>> all;
        for (const auto& [name, asset] : m_Objects) {
            if (const Engine::Ref<T> typed = asset.template As<T>()) {
                all.push_back(typed);
            }
        }
        return all;
    }

protected:
    /// Throws at a name that is taken.
    void AddAssets(const ScriptableAssetsCollection& collection);

private:
    Engine::Asset& GetAsset(std::string_view name, Engine::TypeTest wanted) const;

    Engine::OrderedMap<std::string, Engine::Ref<Engine::Asset>> m_Objects;
};

/// A table that survives scene loads. A new one takes the place of the one before it.
class ScriptableAssetLoader final : public Engine::Component, public AssetTable {
public:
    static void Describe(Engine::Class<ScriptableAssetLoader>& type);
    static Engine::Ref<ScriptableAssetLoader> Instance() { return *s_Instance; }

private:
    void WhenCreated() override;

    static inline Engine::Global<Engine::Ref<ScriptableAssetLoader>> s_Instance;
    ScriptableAssetsCollection m_RuntimeScriptableAssets;
};

} // namespace Zelkra
