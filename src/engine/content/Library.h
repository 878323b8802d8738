#pragma once

#include "engine/content/Blueprint.h"
#include "engine/content/Content.h"
#include "engine/content/Pack.h"
#include "engine/core/Lists.h"

#include <optional>

namespace Engine {

/// Holds the content files and everything that has been made of them. Only the engine uses it; see Content.h.
class Library {
public:
    static Library& Current();
    static std::vector<Content::Source>& Sources();

    /// Begins with the packed content of this build, or with no files.
    void Open(bool shipped);
    /// Forgets what was made, and keeps the files.
    void Reset();

    void AddFile(std::string path, std::string_view yaml);
    std::vector<std::string> Paths(std::string_view prefix) const;
    Value ReadDocument(const std::string& path) const;

    Object* Find(std::string_view name, TypeTest wanted);
    std::vector<Object*> All(TypeTest wanted);
    /// Makes the scene without running it. Throws if there is none of that name.
    Ref<Scene> BuildScene(const std::string& name);
    std::vector<std::string> Check();

    // For those who read the files.

    /// Throws if there is no such prefab, or if it contains itself.
    const Blueprint& PrefabBlueprint(const std::string& name);
    /// The fields of an asset, with those of the assets that it is `like`.
    Value Inherit(const Value& definition, int depth = 0);
    /// Holds an asset that was defined in place.
    Object* Keep(std::shared_ptr<Object> object);
    void TellWhenLoaded(Object& object, Location where) { m_Untold.emplace_back(object, where); }
    void Problem(Location where, const std::string& message);
    /// Runs `work`, and reports its error as a mistake at that place.
    void Attempt(const Value& at, const std::function<void()>& work);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// While one exists, loaded objects wait to be told, since what they refer to may still be unread.
    class Batch;

    void IndexAssets();
    Asset* LoadAsset(std::string_view name);
    Object* FindSourced(std::string_view name, TypeTest wanted);
    Ref<SceneObject> LoadTemplate(std::string_view name);
    void TellLoaded();
    void ForgetDefinitions();

    Pack::Files m_Files;
    std::optional<std::vector<Value>> m_Definitions; ///< Of all assets, in the order of files and lines.
    ByName<std::size_t> m_DefinitionIndex;

    ByName<Ref<Asset>> m_Assets;
    /// All of them, in the order of their definitions, once all have been asked for. Then their definitions go.
    std::vector<Ref<Asset>> m_Listed;
    ByName<std::vector<Ref<Asset>>> m_Sourced; ///< One for each source that has been asked.
    ByName<Ref<SceneObject>> m_Templates;
    std::vector<std::shared_ptr<Object>> m_Owned;

    int m_OpenBatches = 0;
    ByName<std::optional<Blueprint>> m_Blueprints; ///< Within a batch. Empty while one is being worked out.
    std::vector<std::pair<Ref<Object>, Location>> m_Untold;
    std::optional<std::vector<std::string>> m_Problems; ///< During a check.
};

} // namespace Engine
