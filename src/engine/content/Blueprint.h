#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Library;

/// A map whose values are shared by its copies until one changes them: prefabs nest deeply, and override little.
class SharedMap {
public:
    const std::vector<std::shared_ptr<const Value>>& Items() const { return m_Items; }
    bool Has(std::string_view key) const;
    /// Works in one item of a map, as `Merge` does.
    void Change(const Value& change);

private:
    std::vector<std::shared_ptr<const Value>> m_Items;
};

/// One object of a prefab or scene, with its nested prefabs and their overrides worked in.
struct Blueprint {
    std::string Name;
    Location Where;
    /// The files whose root it is. References that were written in one of them look no further up.
    std::vector<const std::string*> RootOf;
    SharedMap Settings;   ///< Its own keys: active, tag, rect, transform.
    SharedMap Components; ///< Their fields, by class.
    std::vector<Blueprint> Children;

    // Filled in when it is built. The list of a scene's roots has a blueprint, but no object.
    const Blueprint* Parent = nullptr;
    Ref<SceneObject> Built;

    /// Works in what a file says about this object.
    void Apply(const Value& object, Library& library);
    /// The same for a map of children.
    void ApplyChildren(const Value& children, Library& library);

    /// Makes the objects and their components. The topmost become roots of `scene`.
    void MakeObjects(const Ref<Scene>& scene, Library& library);
    /// Reads the components' fields, once all objects are there for references to point at.
    void FillComponents(Library& library) const;

private:
    Blueprint* FindChild(std::string_view path);

    std::vector<std::pair<Ref<Component>, const Value*>> m_Made;
};

/// Merges maps key by key; anything else in `changes` replaces what `target` has, and `remove` takes a key away.
void Merge(Value& target, const Value& changes);

} // namespace Engine
