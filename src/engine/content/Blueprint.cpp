/*
 * Works the maps of prefabs and scenes into trees of blueprints, and builds objects from those.
 * Apply lays a map's own keys over the prefab that it names, and ApplyChildren does the same for
 * each child. MakeObjects then makes all objects with unfilled components, and FillComponents
 * reads the fields in a second pass, when any object of the tree can be referred to. Between the
 * two passes the tree must neither move nor change, since Parent and m_Made hold plain pointers
 * into it.
 */
#include "engine/content/Blueprint.h"

#include "engine/content/ContentReader.h"
#include "engine/content/Library.h"
#include "engine/content/Placement.h"
#include "engine/data/Codecs.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace Engine {
namespace {

bool IsRemoval(const Value& value) {
    return value.IsText() && value.AsText() == "remove";
}

/// Changes one key of a map.
void MergeKey(Value& map, const Value& change) {
    Value* existing = map.Find(change.Key());
    if (IsRemoval(change)) {
        map.Remove(change.Key());
    } else if (existing && existing->IsMap() && change.IsMap()) {
        Merge(*existing, change);
    } else {
        map.Set(change.Key(), change);
    }
}

std::shared_ptr<Component> MakeComponent(const Value& fields) {
    // The part from `#` on only keeps keys apart, so that an object can hold two components of one
    // class: "Door" and "Door#2" both make a Door. A `class` field goes before the key.
    const std::string name =
        fields.Find("class") ? fields["class"].AsText() : fields.Key().substr(0, fields.Key().find('#'));
    const ClassRef type = ClassInfo::Find(name);
    // Transforms are refused here because MakeObjects settles their kind when it makes the object.
    if (!type.IsA(ClassRef::Of<Component>()) || type.IsA(ClassRef::Of<Transform>())) {
        throw FormatError(fmt::format("expected the name of a component class, not \"{}\"", name));
    }
    return type.Create<Component>();
}

} // namespace

// For example, {Toll: 5, Loot: {Gold: 1}} changed by {Toll: remove, Loot: {Gems: 2}} becomes
// {Loot: {Gold: 1, Gems: 2}}.
void Merge(Value& target, const Value& changes) {
    for (const Value& change : changes.Items()) {
        MergeKey(target, change);
    }
    // From here on the map counts as written where the latest changes were, which is the place
    // that messages about it give.
    target.SetWhere(changes.Where());
}

bool SharedMap::Has(std::string_view key) const {
    return std::ranges::any_of(m_Items, [&](const auto& item) { return item->Key() == key; });
}

void SharedMap::Change(const Value& change) {
    const auto existing = std::ranges::find(m_Items, change.Key(), &Value::Key);
    if (existing == m_Items.end()) {
        if (!IsRemoval(change)) {
            m_Items.push_back(std::make_shared<Value>(change));
        }
    } else if (IsRemoval(change)) {
        m_Items.erase(existing);
    } else if ((*existing)->IsMap() && change.IsMap()) {
        // Merges into a copy, because other blueprints may share this item. Changing it in place
        // would change the prefab wherever else it is used.
        const auto merged = std::make_shared<Value>(**existing);
        Merge(*merged, change);
        *existing = merged;
    } else {
        *existing = std::make_shared<Value>(change);
    }
}

void Blueprint::Apply(const Value& object, Library& library) {
    if (const Value* prefab = object.Find("prefab")) {
        // The prefab replaces all that this blueprint held, except the name, which the parent has
        // given. It must come before the loop, so that the object's own keys win wherever `prefab`
        // stands among them.
        library.Attempt(*prefab, [&] {
            std::string name = std::move(Name);
            *this = library.PrefabBlueprint(prefab->AsText());
            Name = std::move(name);
        });
    }
    Where = object.Where();
    for (const Value& item : Detail::ReadMap(object)) {
        const std::string& key = item.Key();
        library.Attempt(item, [&] {
            if (std::isupper(static_cast<unsigned char>(key[0]))) {
                // A key without a value adds a component with its defaults. Where the prefab
                // already has that component, the empty value would wipe out its fields, so it is
                // passed over.
                if (!item.IsNull() || !Components.Has(key)) {
                    Components.Change(item);
                }
            } else if (key == "children") {
                ApplyChildren(item, library);
            } else if (key == "name") {
                Name = item.AsText();
            } else if (key == "active" || key == "tag" || key == "rect" || key == "transform") {
                Settings.Change(item);
            } else if (key != "prefab" && key != "before" && key != "abstract") {
                throw FormatError(fmt::format("expected a component, or one of children, prefab, active, tag, name, "
                                              "before, abstract, rect and transform, not \"{}\"",
                                              key));
            }
        });
    }
}

void Blueprint::ApplyChildren(const Value& children, Library& library) {
    for (const Value& item : Detail::ReadMap(children)) {
        library.Attempt(item, [&] {
            // "Tower/Door" means the child Door of the child Tower. Without a slash, npos + 1
            // wraps around to 0 and the whole key is the name.
            const std::size_t slash = item.Key().rfind('/');
            Blueprint* parent = slash == std::string::npos ? this : FindChild(item.Key().substr(0, slash));
            const std::string name = item.Key().substr(slash + 1);
            if (!parent || (IsRemoval(item) && !parent->FindChild(name))) {
                throw FormatError(fmt::format("there is no child \"{}\" to change", item.Key()));
            }
            std::vector<Blueprint>& siblings = parent->Children;
            Blueprint* child = parent->FindChild(name);
            if (IsRemoval(item)) {
                // The child lies inside the vector, so the difference of the pointers is its
                // index.
                siblings.erase(siblings.begin() + (child - siblings.data()));
                return;
            }
            if (!child) {
                // Only a new child heeds `before`; one that the prefab already has keeps its place
                // among its siblings.
                const Value* before = item.Find("before");
                const Blueprint* next = before ? parent->FindChild(before->AsText()) : nullptr;
                if (before && !next) {
                    throw FormatError(fmt::format("there is no sibling {} to go before", before->Summary()));
                }
                // Inserting can move the siblings, so the child is taken from the result, and
                // earlier pointers into this vector no longer hold.
                child = &*siblings.emplace(next ? siblings.begin() + (next - siblings.data()) : siblings.end());
                child->Name = name;
            }
            child->Apply(item, library);
        });
    }
}

Blueprint* Blueprint::FindChild(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    Blueprint* child = FindIf(Children, [&](const Blueprint& each) { return each.Name == first; });
    // Without a further slash, `first` is the whole path and the search ends here; a missing step
    // gives null.
    return child && first != path ? child->FindChild(path.substr(first.size() + 1)) : child;
}

void Blueprint::MakeObjects(const Ref<Scene>& scene, Library& library) {
    // A blueprint without a name makes no object. Its children then find nothing in Parent->Built
    // and become roots of the scene.
    if (!Name.empty()) {
        const Ref<SceneObject> parent = Parent ? Parent->Built : nullptr;
        // Its own `rect` or `transform` key decides the kind; without either, it takes after its
        // parent.
        const bool withRect = Settings.Has("rect") || (parent && parent->GetRect() && !Settings.Has("transform"));
        Built = World::Current().NewObject(Name, withRect);
        World::Current().Attach(*Built, parent ? parent->GetTransform() : nullptr, scene);

        ContentReader reader(library, this);
        for (const auto& shared : Settings.Items()) {
            const Value& setting = *shared;
            library.Attempt(setting, [&] {
                if (setting.Key() == "active") {
                    Built->SetActive(setting.AsBool());
                } else if (setting.Key() == "tag") {
                    Built->SetTag(setting.AsText());
                } else {
                    Place(*Built, setting, reader);
                }
            });
        }
        if (withRect && !Settings.Has("rect")) {
            FillParent(*Built->GetRect());
        }
        for (const auto& fields : Components.Items()) {
            library.Attempt(*fields, [&] {
                // The new component is the last in the object's list. Its fields stay unread for
                // now, and the pointer to them holds while this blueprint keeps the item.
                World::Adopt(*Built, MakeComponent(*fields));
                m_Made.emplace_back(Built->Components().back(), fields.get());
            });
        }
    }
    for (Blueprint& child : Children) {
        // Set only now, because blueprints are copied and moved while they are worked out. The
        // object above must be built first, since the child attaches to it.
        child.Parent = this;
        child.MakeObjects(scene, library);
    }
}

void Blueprint::FillComponents(Library& library) const {
    for (const auto& [component, fields] : m_Made) {
        // The reader gets this blueprint as its holder, so that relative paths begin at the
        // component's own object.
        ContentReader(library, this).Fill(*component, *fields);
    }
    for (const Blueprint& child : Children) {
        child.FillComponents(library);
    }
}

} // namespace Engine
