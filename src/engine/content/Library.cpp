/*
 * Turns packed YAML into assets, prefab templates and scenes when they are asked for, and keeps
 * assets and templates by name. A search tries the asset definitions, then the registered sources,
 * then the prefabs. A defined asset or a template takes its place in its map before its fields are
 * read, so that content can refer to itself in circles. Batches nest: when the last one closes,
 * blueprints are dropped, the waiting objects are told, and definitions may go. Errors caught on
 * the way reach the console, or the list that a check collects.
 */
#include "engine/content/Library.h"

#include "engine/content/ContentReader.h"
#include "engine/core/Console.h"
#include "engine/data/Codecs.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::string_view Extension = ".yaml";

std::string PathOf(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}{}", folder, name, Extension);
}

// Cuts after the first slash only, so "prefabs/ui/Button.yaml" gives "ui/Button". The path must
// end in the extension, since its length is removed unseen.
std::string NameOf(std::string_view path) {
    path.remove_suffix(Extension.size());
    return std::string(path.substr(path.find('/') + 1));
}

// LoadAsset refuses such an asset and Check skips such a prefab, but LoadTemplate does not look at
// the mark.
bool IsAbstract(const Value& definition) {
    return definition["abstract"] == Value(true);
}

} // namespace

class Library::Batch {
public:
    explicit Batch(Library& library) : m_Library(library) { ++library.m_OpenBatches; }
    ~Batch() {
        // At zero, whatever an object loads while it is being told opens a batch of its own, which
        // tells those newcomers when it closes.
        if (--m_Library.m_OpenBatches == 0) {
            m_Library.m_Blueprints.clear();
            m_Library.TellLoaded();
            m_Library.ForgetDefinitions();
        }
    }

private:
    Library& m_Library;
};

Library& Library::Current() {
    static Library library;
    return library;
}

std::vector<Content::Source>& Library::Sources() {
    static std::vector<Content::Source> sources;
    return sources;
}

void Library::Open(bool shipped) {
    m_Files = shipped ? Pack::Deserialize(Pack::ReadBytes(Content::CookedFolder() / Pack::FileName)) : Pack::Files();
    m_Definitions.reset();
    m_Listed.clear();
}

void Library::Reset() {
    for (const auto& object : m_Owned) {
        if (auto* asset = dynamic_cast<Asset*>(object.get())) {
            asset->MarkDestroyed();
        }
    }
    // The list is moved out before its objects die, so a destructor that reaches back here finds
    // it empty and not half torn down.
    std::exchange(m_Owned, {});
    m_Assets.clear();
    m_Listed.clear();
    m_Sourced.clear();
    m_Templates.clear();
}

void Library::AddFile(std::string path, std::string_view yaml) {
    // The right side runs first, so text that fails to parse leaves the files as they were.
    m_Files[path] = Pack::PackYaml(path, yaml);
    if (path.starts_with("assets/")) {
        m_Definitions.reset();
        // LoadAsset takes a filled list as proof that nothing more can be made, so a new
        // definition would stay unknown if this were kept.
        m_Listed.clear();
    } else if (path.starts_with("prefabs/")) {
        m_Templates.erase(NameOf(path));
    }
}

std::vector<std::string> Library::Paths(std::string_view prefix) const {
    std::vector<std::string> paths;
    // The map is sorted, so all paths with the prefix stand together, beginning at the lower
    // bound.
    for (auto file = m_Files.lower_bound(prefix); file != m_Files.end() && file->first.starts_with(prefix); ++file) {
        paths.push_back(file->first);
    }
    return paths;
}

Value Library::ReadDocument(const std::string& path) const {
    const auto file = m_Files.find(path);
    if (file == m_Files.end()) {
        throw ArgumentError(fmt::format("there is no file content/{}", path));
    }
    return Pack::Unpack(path, file->second);
}

void Library::IndexAssets() {
    if (m_Definitions) {
        return;
    }
    m_Definitions.emplace();
    m_DefinitionIndex.clear();
    m_Listed.clear();
    for (const std::string& path : Paths("assets/")) {
        const Value document = ReadDocument(path);
        // Each file has its own attempt, so a broken one is reported and the others are still
        // indexed.
        Attempt(document, [&] {
            for (const Value& definition : Detail::ReadMap(document)) {
                // The size before the push is the position the definition will get. For a repeated
                // name `emplace` changes nothing, so the first definition wins.
                const auto [entry, isNew] = m_DefinitionIndex.emplace(definition.Key(), m_Definitions->size());
                if (isNew) {
                    m_Definitions->push_back(definition);
                } else {
                    Problem(definition.Where(),
                            fmt::format("the name \"{}\" is taken by the asset at {}", definition.Key(),
                                        m_Definitions->at(entry->second).Where().ToString()));
                }
            }
        });
    }
}

// Works from the far end of the chain: if A is like B and B is like C, C's fields come first, B's
// are merged over them, and A's over both. A circle ends in an error once `depth` reaches 33.
Value Library::Inherit(const Value& definition, int depth) {
    constexpr int LongestChain = 32;
    Value fields = Value::Map();
    if (const Value* like = definition.Find("like")) {
        IndexAssets();
        const auto base = m_DefinitionIndex.find(like->AsText());
        if (base == m_DefinitionIndex.end() || depth > LongestChain) {
            throw FormatError(fmt::format("expected \"like\" to name another asset, not {}", like->Summary()));
        }
        fields = Inherit(m_Definitions->at(base->second), depth + 1);
    }
    Detail::ReadMap(definition);
    Merge(fields, definition);
    fields.Remove("like");
    // Without this, whatever is `like` an abstract asset would become abstract too.
    fields.Remove("abstract");
    return fields;
}

// The pointer stays good until Reset, since growth of the list moves the owners and not the
// objects. Null is passed on and not stored.
Object* Library::Keep(std::shared_ptr<Object> object) {
    return object ? m_Owned.emplace_back(std::move(object)).get() : nullptr;
}

Asset* Library::LoadAsset(std::string_view name) {
    // What is found may still be having its fields read, or may be null because making it failed.
    // Such a failure is not tried again while the entry stands.
    if (const auto loaded = m_Assets.find(name); loaded != m_Assets.end()) {
        return loaded->second.Get();
    }
    if (!m_Listed.empty()) {
        return nullptr; // All that can be made is made, and that name is not among them.
    }
    IndexAssets();
    const auto index = m_DefinitionIndex.find(name);
    if (index == m_DefinitionIndex.end() || IsAbstract(m_Definitions->at(index->second))) {
        return nullptr;
    }

    // An open batch also keeps the definitions from being forgotten, and `definition` refers into
    // them.
    const Batch batch(*this);
    const Value& definition = m_Definitions->at(index->second);
    // It is known by name before its fields are read, so that assets may refer to each other.
    Ref<Asset>& asset = m_Assets[definition.Key()];
    // Loads within this one add to `m_Assets`, but a map's elements stay put, so `asset` remains
    // valid.
    Attempt(definition, [&] {
        const Value fields = Inherit(definition);
        const ClassRef type = fields["class"].IsText() ? ClassInfo::Find(fields["class"].AsText()) : nullptr;
        if (!type.IsA(ClassRef::Of<Asset>())) {
            throw FormatError("expected \"class\" to name an asset class, not " + fields["class"].Summary());
        }
        asset = static_cast<Asset*>(Keep(type.Create()));
        asset->SetAssetName(definition.Key());
        ContentReader(*this, nullptr).Fill(*asset, fields);
    });
    return asset.Get();
}

// Position n of `made` is the answer of source n, null included, so a source is not asked again
// for the same name. Later sources are asked only if the earlier answers do not fit the wanted
// type.
Object* Library::FindSourced(std::string_view name, TypeTest wanted) {
    std::vector<Ref<Asset>>& made = m_Sourced[std::string(name)];
    for (std::size_t index = 0; index < Sources().size(); ++index) {
        if (index == made.size()) {
            const std::shared_ptr<Asset> asset = Sources()[index](std::string(name));
            if (Keep(asset)) {
                asset->SetAssetName(std::string(name));
            }
            // The source may itself have looked up this name and lengthened the list, so it must
            // not be cut back here.
            made.resize(std::max(made.size(), index + 1));
            made[index] = asset;
        }
        if (made[index] && wanted.Accepts(*made[index])) {
            return made[index].Get();
        }
    }
    return nullptr;
}

// An empty slot marks a blueprint that is still being worked out, so meeting one means the prefab
// has led back to itself. The reference returned holds until the last open batch closes.
const Blueprint& Library::PrefabBlueprint(const std::string& name) {
    if (const auto known = m_Blueprints.find(name); known != m_Blueprints.end()) {
        return known->second ? *known->second : throw FormatError(fmt::format("the prefab {} contains itself", name));
    }
    // Read before the slot exists; otherwise a missing file would leave an empty slot, and the
    // next request would report a circle.
    const Value document = ReadDocument(PathOf("prefabs", name));
    std::optional<Blueprint>& slot = m_Blueprints[name];
    Blueprint blueprint;
    blueprint.Name = name.substr(name.rfind('/') + 1);
    Attempt(document, [&] { blueprint.Apply(document, *this); });
    blueprint.RootOf.push_back(document.Where().File);
    return *(slot = std::move(blueprint));
}

Ref<SceneObject> Library::LoadTemplate(std::string_view name) {
    if (const auto loaded = m_Templates.find(name); loaded != m_Templates.end()) {
        return loaded->second;
    }
    if (!m_Files.contains(PathOf("prefabs", name))) {
        return nullptr;
    }
    const Batch batch(*this);
    // A copy, so that making the objects leaves the shared blueprint unchanged for other prefabs
    // that build on it.
    Blueprint blueprint = PrefabBlueprint(std::string(name));
    blueprint.MakeObjects(World::Current().Workshop(), *this);
    // Stands between making and filling, so that a component that refers to its own prefab finds
    // this template instead of building another.
    m_Templates.emplace(name, blueprint.Built);
    blueprint.FillComponents(*this);
    return blueprint.Built;
}

Object* Library::Find(std::string_view name, TypeTest wanted) {
    // An asset of the wrong type does not end the search, so a source or prefab of the same name
    // can still answer.
    if (Asset* asset = LoadAsset(name); asset && wanted.Accepts(*asset)) {
        return asset;
    }
    if (Object* sourced = FindSourced(name, wanted)) {
        return sourced;
    }
    const Ref<SceneObject> root = LoadTemplate(name);
    if (!root || wanted.Accepts(*root)) {
        return root.Get();
    }
    // Only the components of the root are tried, not those of its children.
    const auto* component = FindIf(root->Components(), [&](const auto& each) { return wanted.Accepts(*each); });
    return component ? component->get() : nullptr;
}

std::vector<Object*> Library::All(TypeTest wanted) {
    if (m_Listed.empty()) {
        IndexAssets();
        const Batch batch(*this);
        // Gathered aside, because LoadAsset gives up on unknown names as soon as `m_Listed` holds
        // anything. Abstract and failed assets leave null entries, which are passed over below.
        std::vector<Ref<Asset>> listed;
        for (const Value& definition : *m_Definitions) {
            listed.emplace_back(LoadAsset(definition.Key()));
        }
        m_Listed = std::move(listed);
    }
    std::vector<Object*> all;
    for (const Ref<Asset>& asset : m_Listed) {
        if (asset && wanted.Accepts(*asset)) {
            all.push_back(asset.Get());
        }
    }
    return all;
}

Ref<Scene> Library::BuildScene(const std::string& name) {
    // Comes before the scene is added, so an unknown name throws without leaving an empty scene in
    // the world.
    const Value document = ReadDocument(PathOf("scenes", name));
    const Ref<Scene> scene = World::Current().AddScene(name);
    const Batch batch(*this);
    Blueprint roots;
    Attempt(document, [&] { roots.ApplyChildren(document, *this); });
    // All objects of the scene exist before any component is filled, so references can point
    // forward as well as back.
    roots.MakeObjects(scene, *this);
    roots.FillComponents(*this);
    return scene;
}

void Library::ForgetDefinitions() {
    // Once every asset is made, their definitions are only wanted by what is defined in place `like` one of them,
    // which reads them again.
    if (m_OpenBatches == 0 && !m_Listed.empty() && m_Definitions) {
        m_Definitions.reset();
        m_DefinitionIndex.clear();
    }
}

void Library::TellLoaded() {
    // The list is taken whole, since telling an object may load more and add to it. Each object
    // has its own attempt, so one failure does not silence the rest.
    for (const auto& [object, where] : std::exchange(m_Untold, {})) {
        Value place;
        place.SetWhere(where);
        Attempt(place, [&] {
            if (!object) {
                return;
            }
            object->WhenSettingsChanged();
            if (const Ref<Asset> asset = object.As<Asset>()) {
                asset->WhenLoaded();
            }
            std::vector<std::string> mistakes;
            if (m_Problems) {
                object->CheckContent(mistakes);
            }
            for (const std::string& mistake : mistakes) {
                Problem(where, object->ClassName() + ": " + mistake);
            }
        });
    }
}

std::vector<std::string> Library::Check() {
    // The check makes everything anew, beside what a running game may hold.
    auto assets = std::exchange(m_Assets, {});
    auto templates = std::exchange(m_Templates, {});
    m_Definitions.reset();
    m_Problems.emplace();

    Attempt({}, [] { ClassInfo::All(); });
    All(TypeTest::For<Asset>());
    for (const std::string& path : Paths("prefabs/")) {
        if (!IsAbstract(ReadDocument(path))) {
            LoadTemplate(NameOf(path));
        }
    }
    for (const std::string& path : Paths("scenes/")) {
        World::Current().Unload({BuildScene(NameOf(path))});
    }

    m_Listed.clear();
    // `merge` leaves names that are already present alone, so what the game held before wins over
    // what the check made.
    assets.merge(m_Assets);
    templates.merge(m_Templates);
    m_Assets = std::move(assets);
    m_Templates = std::move(templates);
    return *std::exchange(m_Problems, std::nullopt);
}

void Library::Problem(Location where, const std::string& message) {
    const std::string line = where.ToString() + ": " + message;
    if (!m_Problems) {
        // Outside a check each report is printed. Within one, a mistake met again through another
        // prefab or scene is listed once.
        Console::Error(line);
    } else if (!Contains(*m_Problems, line)) {
        m_Problems->push_back(line);
    }
}

// What `work` did before it threw stays done, and the caller carries on with that.
void Library::Attempt(const Value& at, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Problem(at.Where(), error.what());
    }
}

} // namespace Engine
