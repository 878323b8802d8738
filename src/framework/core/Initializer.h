#pragma once

#include "framework/core/Services.h"

// These pass a step of a service's life on to the first suitable component of each listed object. Whoever holds one
// calls it: a scene root, or a view.

namespace Dorevi {

class Initializer final : public Engine::Component, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<Initializer>& type);

    void Initialize(IDoreviGameContext& context) override;
    void DeInitialize() override;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> m_InitializableObjects;
};

class Starter final : public Engine::Component, public virtual Zelkra::IStarteable {
public:
    static void Describe(Engine::Class<Starter>& type);

    void OnStart() override;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> m_StarteableObjects;
};

} // namespace Dorevi
