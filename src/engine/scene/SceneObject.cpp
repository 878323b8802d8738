/*
 * Makes, clones, searches and switches the nodes of a scene tree. New objects and clones alike are
 * first built by the World, then attached and settled through BringToLife. Facts about a whole
 * tree, such as its scene, are read from the root, which is found by climbing the transforms.
 * Searches run through Collect, which calls itself up or down the tree and fills one shared list.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

Ref<SceneObject> BringToLife(SceneObject& object, const Ref<Transform>& parent) {
    World& world = World::Current();
    // Attached before it is settled, since whether it is active depends on its ancestors. The
    // active scene is passed only for an object without a parent.
    world.Attach(object, parent, parent ? nullptr : world.ActiveScene());
    world.Settle(object);
    return object;
}

SceneObject& ObjectOf(Object& part) {
    if (const auto* component = dynamic_cast<Component*>(&part)) {
        return *component->GetSceneObject();
    }
    auto* object = dynamic_cast<SceneObject*>(&part);
    return object ? *object : throw ArgumentError("A " + part.ClassName() + " is no part of a scene; use Clone.");
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    return BringToLife(World::Current().NewObject(std::move(name), false), parent);
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, Ref<Transform> parent) {
    return BringToLife(World::Current().NewObject(std::move(name), true), parent);
}

Object* Detail::Instantiate(Object& original, const Ref<Transform>& parent) {
    // The whole object is cloned even if a single component was given; the second argument tells
    // which part of the clone to return.
    Object* copy = World::Current().Clone(ObjectOf(original), original);
    BringToLife(ObjectOf(*copy), parent);
    return copy;
}

std::string SceneObject::Path() const {
    const Ref<Transform>& parent = m_Transform->Parent();
    return parent ? parent->GetSceneObject()->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetActive(bool active) {
    // The exchange yields the old value, so setting the same state again settles nothing.
    if (std::exchange(m_ActiveSelf, active) != active) {
        World::Current().Settle(*this);
    }
}

Ref<RectTransform> SceneObject::GetRect() const {
    Transform* transform = m_Transform.Get();
    // An exact type comparison is enough because RectTransform is final.
    return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
}

const SceneObject& SceneObject::Root() const {
    // Cameras ask for the scene of every drawable in every frame: the way up holds no references.
    const Transform* root = m_Transform.Get();
    while (const Transform* parent = root->Parent().Get()) {
        root = parent;
    }
    return *root->GetSceneObject();
}

Ref<Scene> SceneObject::GetScene() const {
    return Root().m_Scene;
}

std::uint64_t SceneObject::TreeStructure() const {
    return Root().m_StructureBelow;
}

Ref<Component> SceneObject::AddComponent(ClassRef type) {
    const std::shared_ptr<Component> component = type.Create<Component>();
    if (!component) {
        throw ArgumentError(type.Name() + " is no component.");
    }
    AddComponent(component);
    return component;
}

void SceneObject::AddComponent(std::shared_ptr<Component> component) {
    // The component belongs to this object before it is settled, so its hooks can already reach
    // the object and its other components.
    World::Adopt(*this, component);
    World::Current().Settle(*component);
}

void SceneObject::Destroy() {
    World::Current().DestroyLater(this);
}

void SceneObject::Collect(TypeTest wanted, Reach reach, Search search, std::size_t limit,
                          std::vector<Object*>& found) const {
    for (const auto& component : m_Components) {
        // The limit is tested for each component because the list is shared by the whole search:
        // with a limit of 1, the first match keeps all later ones out.
        if (found.size() < limit && wanted.Accepts(*component)) {
            found.push_back(component.get());
        }
    }
    if (reach == Reach::Parents && found.size() < limit && m_Transform->Parent()) {
        m_Transform->Parent()->GetSceneObject()->Collect(wanted, reach, search, limit, found);
    } else if (reach == Reach::Children) {
        for (const Ref<Transform>& child : m_Transform->Children()) {
            const SceneObject& object = *child->GetSceneObject();
            // Tests the child's own switch, not whether it is active in the scene. A search from
            // an object that is switched off thus still finds children that are on, while a child
            // that is off is skipped with all below it.
            if (found.size() < limit && (object.m_ActiveSelf || search == Search::IncludeInactive)) {
                object.Collect(wanted, reach, search, limit, found);
            }
        }
    }
}

ENGINE_CLASS(SceneObject, Object);

} // namespace Engine
