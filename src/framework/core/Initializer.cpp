/*
 * Forwards initialising, de-initialising and starting to components on the objects listed in the
 * content. It keeps no record of whom it has called, so each step looks the components up again.
 */
#include "framework/core/Initializer.h"

#include "framework/core/extensions/ObjectExtensions.h"

using namespace Engine;
using namespace Zelkra;
using ObjectExtensions::FirstComponentOfEach;

namespace Dorevi {

void Initializer::Describe(Class<Initializer>& type) {
    type.Field("InitializableObjects", &Initializer::m_InitializableObjects);
}
ENGINE_CLASS(Initializer, Component);

void Initializer::Initialize(IDoreviGameContext& context) {
    // A listed object contributes one component at most; a second suitable one on it is not
    // called.
    for (const auto& each : FirstComponentOfEach<IInitializableContext>(m_InitializableObjects)) {
        each->Initialize(context);
    }
}

void Initializer::DeInitialize() {
    // A component added or removed since Initialize changes who is called here.
    for (const auto& each : FirstComponentOfEach<IInitializableContext>(m_InitializableObjects)) {
        each->DeInitialize();
    }
}

void Starter::Describe(Class<Starter>& type) {
    type.Field("StarteableObjects", &Starter::m_StarteableObjects);
}
ENGINE_CLASS(Starter, Component);

void Starter::OnStart() {
    for (const auto& each : FirstComponentOfEach<IStarteable>(m_StarteableObjects)) {
        each->OnStart();
    }
}

} // namespace Dorevi
