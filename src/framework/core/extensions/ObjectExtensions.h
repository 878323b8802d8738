#pragma once

#include "engine/Engine.h"

namespace Zelkra::ObjectExtensions {

/// Whether a `T` is stored as plain text rather than as JSON: numbers, flags, enumerations, texts, and optional ones.
template <class T>
constexpr bool IsSimple = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;
template <class T>
constexpr bool IsSimple<std::optional<T>> = IsSimple<T>;

/// The same, with moments and lengths of time.
template <class T>
constexpr bool IsSimpleType = IsSimple<T> || std::is_same_v<T, Engine::DateTime> || std::is_same_v<T, Engine::TimeSpan>;

/// Destroys a scene object, or one component, unless it is gone already.
void DestroySave(const Engine::Ref<Engine::Object>& object);

/// A copy of a record that shares nothing which the record owns.
template <class T>
T DeepClone(const T& original) {
    T copy{};
    Engine::Codec<T>::Copy(copy, original, std::identity());
    return copy;
}

/// Those of the listed objects or assets that are a `T`.
template <class T, class List>
std::vector<Engine::Ref<T>> OfType(const List& objects) {
    std::vector<Engine::Ref<T>> found;
    for (const auto& object : objects) {
        if (const Engine::Ref<T> typed = object.template As<T>()) {
            found.push_back(typed);
        }
    }
    return found;
}

/// Object by object. Objects that are gone, or have no `T`, are passed over.
template <class T>
std::vector<Engine::Ref<T>> FirstComponentOfEach(const std::vector<Engine::Ref<Engine::SceneObject>>& objects) {
    std::vector<Engine::Ref<T>> found;
    for (const auto& object : objects) {
        found.push_back(object ? object->GetComponent<T>() : nullptr);
    }
    std::erase(found, nullptr);
    return found;
}

/// The components of the object and its descendants, depth first, and then the object's own first one once more.
template <class T>
std::vector<Engine::Ref<T>> GetComponentsWithChildren(const Engine::SceneObject& object,
                                                      Engine::Search search = Engine::Search::ActiveOnly) {
    std::vector<Engine::Ref<T>> found = object.GetComponentsInChildren<T>(search);
    if (const Engine::Ref<T> own = object.GetComponent<T>()) {
        found.push_back(own);
    }
    return found;
}

/// The components of the whole tree that the object is in. Those of the tree's root come first, and twice more last.
template <class T>
std::vector<Engine::Ref<T>> GetComponentsInHierarchy(const Engine::SceneObject& object,
                                                     Engine::Search search = Engine::Search::ActiveOnly) {
    const Engine::Ref<Engine::Transform> root = object.GetTransform()->Root();
    const std::vector<Engine::Ref<T>> own = root->GetComponents<T>();
    std::vector<Engine::Ref<T>> found;
    for (const auto& part : {own, root->GetComponentsInChildren<T>(search), own, own}) {
        found.insert(found.end(), part.begin(), part.end());
    }
    return found;
}

} // namespace Zelkra::ObjectExtensions
