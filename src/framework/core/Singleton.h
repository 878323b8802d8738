#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// Gives `T` one instance, which is made on first use and anew after a restart.
template <class T>
class Singleton {
public:
    static T& Instance() { return *s_Singleton; }

private:
    static inline Engine::Global<T> s_Singleton;
};

/// The same for a component, which is taken from the scenes or else made, and survives scene loads.
template <class T>
class SingletonMono : public Engine::Component {
public:
    /// Empty once the game has begun to quit.
    static Engine::Ref<T> Instance() {
        if (*s_ShuttingDown) {
            Engine::Console::Warning(Engine::Format("[Singleton] Instance '{0}' already destroyed. Returning null.",
                                                    Engine::TypeName(typeid(T))));
            return nullptr;
        }
        if (!*s_Singleton) {
            Engine::Ref<T> found = Engine::Scenes::FindComponent<T>();
            if (!found) {
                found = Engine::SceneObject::Create(Engine::TypeName(typeid(T)) + " (Singleton)")->AddComponent<T>();
            }
            Engine::Scenes::KeepAcrossLoads(*found->GetSceneObject());
            *s_Singleton = found;
        }
        return *s_Singleton;
    }
    static bool IsInstanceValid() { return static_cast<bool>(*s_Singleton); }

protected:
    void WhenQuitting() override { *s_ShuttingDown = true; }

private:
    static inline Engine::Global<bool> s_ShuttingDown;
    static inline Engine::Global<Engine::Ref<T>> s_Singleton;
};

} // namespace Zelkra
