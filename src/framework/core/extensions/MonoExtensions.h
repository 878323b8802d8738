#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
}

namespace Zelkra::MonoExtensions {

/// Switches a scene object, or the object of a component, on or off. A missing one is passed over.
void SetActive(const Engine::RefBase& object, bool active);
inline void Activate(const Engine::RefBase& object) {
    SetActive(object, true);
}
inline void Deactivate(const Engine::RefBase& object) {
    SetActive(object, false);
}
void EnableChildern(const Engine::Ref<Engine::Transform>& parent);
void DisableChildern(const Engine::Ref<Engine::Transform>& parent);

/// Runs `action` after `delay` seconds of game time, unless the owner's object is switched off or destroyed first.
inline Engine::CancellationSource Execute(Engine::Component& owner, std::function<void()> action, float delay) {
    return owner.After(delay, std::move(action));
}

/// These drop the fraction.
inline int X(Engine::Vector2 vector) {
    return Engine::TruncateToInt(vector.x);
}
inline int Y(Engine::Vector2 vector) {
    return Engine::TruncateToInt(vector.y);
}

// These four do nothing to a missing target.
void SetFillParent(const Engine::Ref<Engine::RectTransform>& rect);
/// The anchors, size delta and anchored position.
void CopyFrom(const Engine::Ref<Engine::RectTransform>& rect, const Engine::RectTransform& other);
/// The scale, size, anchored position and pivot.
void CopySize(const Engine::Ref<Engine::RectTransform>& rect, const Engine::RectTransform& other);
/// The sprite, how it is drawn and filled, and the colour.
void CopyFrom(const Engine::Ref<Engine::Image>& image, const Engine::Image& other);

/// Moves the pivot and leaves the rectangle where it is.
void SetPivot(Engine::RectTransform& rect, Engine::Vector2 pivot);
/// The anchored position at which `to` lies over the pivot of `from`. `centerX` makes up for a `from` that is anchored
/// off the centre.
Engine::Vector2 SwitchToUiRect(const Engine::RectTransform& from, const Engine::RectTransform& to,
                               bool centerX = false);

/// Among the direct children.
Engine::Ref<Engine::Transform> FindChildByTag(const Engine::Ref<Engine::Transform>& parent, std::string_view childTag);
/// The active objects of all scenes that pass the test, sorted by name.
std::vector<Engine::Ref<Engine::SceneObject>> FindSorted(const std::function<bool(const Engine::SceneObject&)>& test);
std::vector<Engine::Ref<Engine::SceneObject>> FindSortedWithTag(std::string_view tag);
template <class T>
std::vector<Engine::Ref<Engine::SceneObject>> FindSortedOfType() {
    return FindSorted([](const Engine::SceneObject& object) { return object.GetComponent<T>() != nullptr; });
}

/// Among the object and its active descendants.
template <class T>
Engine::Ref<T> GetComponentInChildrenByName(const Engine::SceneObject& object, std::string_view name) {
    for (const Engine::Ref<T>& component : object.GetComponentsInChildren<T>()) {
        if (component->GetSceneObject()->Name() == name) {
            return component;
        }
    }
    return nullptr;
}

} // namespace Zelkra::MonoExtensions

namespace Zelkra {

// clang-format off
enum class AnchorPresets {
    TopLeft, TopCenter, TopRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    BottomLeft, BottonCenter, BottomRight, BottomStretch,
    VertStretchLeft, VertStretchRight, VertStretchCenter,
    HorStretchTop, HorStretchMiddle, HorStretchBottom,
    StretchAll,
};
// clang-format on

namespace UiRectExtensions {

/// Puts the corners of the rectangle on the anchors of the preset. `BottomStretch` keeps the anchors that it has.
void SetAnchor(Engine::RectTransform& rect, AnchorPresets allign);

} // namespace UiRectExtensions

} // namespace Zelkra
