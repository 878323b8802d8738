/*
 * Gathers assets into a table and hands them out by name, checked against the type that the caller
 * wants. A collection contributes the assets it lists and, when `AllOf` is set, those of that
 * class in the library. The loader fills its table from such a collection as it is created, then
 * takes the place of an earlier loader.
 */
#include "framework/assets/AssetTable.h"

using namespace Engine;

namespace Zelkra {

void ScriptableAssetsCollection::Describe(Class<ScriptableAssetsCollection>& type) {
    type.Field("Collection", &ScriptableAssetsCollection::Collection)
        .Field("AllOf", &ScriptableAssetsCollection::AllOf);
}

void ScriptableAssetsCollection::ReadShorthand(const Value& data) {
    AllOf = Json::FromValue<ClassRef>(data);
}

std::vector<Ref<Asset>> ScriptableAssetsCollection::Assets() const {
    // Listed assets come first. One that `AllOf` also includes appears twice, which `AddAssets`
    // refuses.
    std::vector<Ref<Asset>> assets = Collection;
    if (AllOf) {
        // The library holds every asset of the game, and a table wants few of them: only those are held.
        for (Object* each : Content::AllObjects(TypeTest::For<Object>())) {
            if (AllOf.Includes(*each)) {
                // The cast is unchecked, so `AllOf` must name a kind of `Asset`.
                assets.emplace_back(static_cast<Asset*>(each));
            }
        }
    }
    return assets;
}

void AssetTable::AddAssets(const ScriptableAssetsCollection& collection) {
    for (const Ref<Asset>& asset : collection.Assets()) {
        // Assets added before the duplicate stay in the table when this throws.
        if (!m_Objects.TryAdd(asset->AssetName(), asset)) {
            throw ArgumentError(Format("The asset {0} is in the table twice.", asset->AssetName()));
        }
    }
}

Asset& AssetTable::GetAsset(std::string_view name, TypeTest wanted) const {
    const Ref<Asset>* asset = m_Objects.Find(std::string(name));
    if (!asset) {
        throw Error(Format("{0} Scriptable object not found in runtime DB", name));
    }
    if (!wanted.Accepts(**asset)) {
        throw Error(Format("The asset {0} is no {1}.", name, TypeName(*wanted.Type)));
    }
    return **asset;
}

void ScriptableAssetLoader::Describe(Class<ScriptableAssetLoader>& type) {
    type.Field("RuntimeScriptableAssets", &ScriptableAssetLoader::m_RuntimeScriptableAssets);
}
ENGINE_CLASS(ScriptableAssetLoader, Component);

void ScriptableAssetLoader::WhenCreated() {
    // Filling comes first: if it throws, the earlier loader is still the instance and is not
    // destroyed.
    AddAssets(m_RuntimeScriptableAssets);
    if (const auto earlier = std::exchange(*s_Instance, this)) {
        earlier->GetSceneObject()->Destroy();
    }
    Scenes::KeepAcrossLoads(*GetSceneObject());
}

} // namespace Zelkra
