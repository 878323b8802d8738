#pragma once

#include "engine/content/Asset.h"

#include <filesystem>

namespace Engine {
class SceneObject;
}

/// Everything under `content/`, loaded when it is first asked for; docs/content.md gives the formats.
namespace Engine::Content {

/// Makes assets that are not written in `content/assets/`, such as sprites and sounds. It returns none for a name that
/// it does not know; what it returns is kept until the game restarts.
using Source = std::shared_ptr<Asset> (*)(const std::string& name);

/// One YAML file.
struct Document {
    std::string Path; ///< Below the content folder, as "text/en/hub.yaml".
    Value Root;
};

Object* FindObject(std::string_view name, TypeTest wanted);
Object& GetObject(std::string_view name, TypeTest wanted);
std::vector<Object*> AllObjects(TypeTest wanted);

/// The asset of that name and type; or the template of the prefab `content/prefabs/<name>.yaml`, or its component of
/// that type. Empty if there is none.
template <class T>
Ref<T> Find(std::string_view name) {
    return dynamic_cast<T*>(FindObject(name, TypeTest::For<T>()));
}

/// As `Find`, but throws if there is none.
template <class T>
Ref<T> Get(std::string_view name) {
    return dynamic_cast<T*>(&GetObject(name, TypeTest::For<T>()));
}

/// Every named asset of `content/assets/` that is a `T`, in the order of files and lines.
template <class T>
std::vector<Ref<T>> All() {
    std::vector<Ref<T>> all;
    for (Object* each : AllObjects(TypeTest::For<T>())) {
        all.emplace_back(dynamic_cast<T*>(each));
    }
    return all;
}

/// The paths of the YAML files that begin with `prefix`, sorted.
std::vector<std::string> Paths(std::string_view prefix);
std::vector<Document> Documents(std::string_view prefix);
/// Any other file below the content folder, such as a shader or a map. Throws if it is missing.
std::string ReadFile(std::string_view path);
std::filesystem::path Folder();
/// Where the build leaves atlases, fonts and sounds.
std::filesystem::path CookedFolder();

/// For a static initialiser: `static const bool s_Added = Content::AddSource(&LoadSprite);`.
bool AddSource(Source source);
/// Adds or replaces a YAML file for this run, as tests do: `AddFile("prefabs/Gate.yaml", "TollGate: {Toll: 5}")`.
void AddFile(std::string path, std::string_view yaml);

/// Loads every asset, prefab and scene, starts none, and returns the mistakes as "file:line: what was expected".
/// At any other time a mistake is logged as an error.
std::vector<std::string> Check();

} // namespace Engine::Content
