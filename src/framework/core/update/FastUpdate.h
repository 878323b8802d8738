#pragma once

#include "engine/Engine.h"

namespace Zelkra {

enum class UpdateExecutionOrder { OnBeforeUpdate, OnUpdate, OnAfterUpdate };
ENGINE_ENUM(UpdateExecutionOrder, OnBeforeUpdate, OnUpdate, OnAfterUpdate);

/// Three lists of methods, which one hidden object runs one after the other in every frame.
class FastUpdate {
public:
    template <class Receiver, class Method>
    static void Add(UpdateExecutionOrder list, Receiver* receiver, Method method) {
        Inicilize();
        List(list).Subscribe(receiver, method);
    }
    /// Takes out the latest registration, if there is one. A list that is being run still calls it in this frame.
    template <class Receiver, class Method>
    static void Remove(UpdateExecutionOrder list, Receiver* receiver, Method method) {
        List(list).Unsubscribe(receiver, method);
    }

    static void UpdateFromMono();

private:
    /// Makes the hidden object, unless it is there.
    static void Inicilize();
    static Engine::Event<>& List(UpdateExecutionOrder list);
};

/// A component whose work of every frame is run by `FastUpdate` while it is enabled.
class UpdateInEditorCore : public Engine::Component {
protected:
    virtual bool RegisterOnBeforeUpdate() const { return false; }
    virtual bool RegisterOnUpdate() const { return true; }
    virtual bool RegisterOnAfterUpdate() const { return false; }
    /// The list that runs `OnUpdate`.
    virtual UpdateExecutionOrder OnUpdateExecutionOrder() const { return UpdateExecutionOrder::OnUpdate; }

    virtual void OnBeforeUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnAfterUpdate() {}

    /// In seconds of game time.
    virtual float GetTime() const { return Engine::Time::SinceStart(); }
    virtual float GetDeltaTime() const { return Engine::Time::Delta(); }

    // Overrides call these.
    void WhenEnabled() override;
    void WhenDisabled() override { StopUpdates(); }

    /// Until it is next enabled.
    void StopUpdates();
};

} // namespace Zelkra
