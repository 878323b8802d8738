#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine {

/// A piece of looks or behaviour on a scene object. Subclasses override the hooks that they need.
///
/// A component lives as: `WhenCreated` and `WhenEnabled`, at once when its object first becomes active; `WhenStarted`,
/// once, before its first frame; the frame hooks while it is active and enabled; `WhenDisabled`; `WhenDestroyed`.
/// An error in a hook is logged, and the frame goes on.
class Component : public Object {
public:
    static void Describe(Class<Component>& type);

    const Ref<SceneObject>& GetSceneObject() const { return m_SceneObject; }
    const Ref<Transform>& GetTransform() const { return m_SceneObject->GetTransform(); }
    /// Empty unless its object has a rectangle.
    Ref<RectTransform> GetRect() const;

    /// Its own switch.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Whether it is between `WhenEnabled` and `WhenDisabled`.
    bool IsActiveAndEnabled() const { return m_Live; }

    template <class T>
    Ref<T> GetComponent() const {
        return m_SceneObject->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return m_SceneObject->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return m_SceneObject->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return m_SceneObject->GetComponentsInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return m_SceneObject->GetComponentInParent<T>();
    }

    /// Switches its whole object on or off.
    void SetObjectActive(bool active) { m_SceneObject->SetActive(active); }
    /// Destroys this component alone, at the end of the frame. May be asked twice.
    void DestroyComponent();

    // Routines. These waits never end in the calling frame. They end as cancelled, which quietly ends the coroutine
    // that awaits them, when the object is inactive or destroyed, on `StopRoutines`, or by their token.

    /// In game time.
    Task<> WaitSeconds(float seconds, CancellationToken token = {});
    Task<> WaitRealSeconds(float seconds, CancellationToken token = {});
    Task<> WaitFrames(int frames = 1, CancellationToken token = {});
    /// Runs `action` after that many seconds of game time. Cancel the result to call it off.
    CancellationSource After(float seconds, std::function<void()> action);
    void StopRoutines();

protected:
    /// Once, even if the component is not enabled. In a scene, all are created before any starts.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only if it was created. Everything that is destroyed along with it can still be used.
    virtual void WhenDestroyed() {}

    /// The game went to the background (true) or came back (false).
    virtual void WhenPaused(bool paused) {}
    virtual void WhenFocusChanged(bool focused) {}
    virtual void WhenQuitting() {}

    // Changes of its object's transform. These reach a component only while it is active and enabled.
    virtual void WhenRectResized() {}
    /// A child was added, removed, moved among its siblings, or switched on or off.
    virtual void WhenChildrenChanged() {}
    /// Its object, or one of its ancestors, got another parent.
    virtual void WhenParentChanged() {}

private:
    friend class SceneObject;
    friend class World;

    // The frame hooks are overridden but never called from here: the defaults take a component off the list.
    virtual void EveryFrame();
    /// After every `EveryFrame`, wait and tween of the frame.
    virtual void AfterEveryFrame();
    virtual void EveryFixedStep();

    Ref<SceneObject> m_SceneObject;
    std::optional<CancellationSource> m_Routines;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_Dying = false;
    std::uint8_t m_UnusedHooks = 0; ///< One bit for each frame hook that it does not override.
    std::uint8_t m_ListedHooks = 0; ///< One bit for each frame hook on whose list it stands.
};

} // namespace Engine
