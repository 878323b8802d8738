/*
 * Gathers the services of a scene, registers them in a fixed order, and passes initialise, start
 * and frame calls on to further assets or components. `ProcessObjects` has to run first, since it
 * fills the lists that `RegisterServices` reads. The two derived roots only extend the list of
 * services and leave the registering itself to the base.
 */
#include "bootstrap/SceneRoot.h"

#include "framework/core/extensions/ObjectExtensions.h"

using namespace Engine;
using namespace Zelkra;
using ObjectExtensions::OfType;

namespace Dorevi {

namespace {

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// One object can give several components. The result follows the order of the objects, which for
// services becomes the order of registration.
template <class T>
std::vector<Ref<T>> ComponentsOf(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<T>> components;
    for (const Ref<SceneObject>& object : objects) {
        Append(components, object->GetComponents<T>());
    }
    return components;
}

// Direct children only: a service on a grandchild is not found this way.
std::vector<Ref<SceneObject>> ChildrenOf(const Transform& parent) {
    std::vector<Ref<SceneObject>> children;
    for (const Ref<Transform>& child : parent.Children()) {
        children.push_back(child->GetSceneObject());
    }
    return children;
}

} // namespace

void SceneRoot::Describe(Class<SceneRoot>& type) {
    type.Field("SceneObjects", &SceneRoot::m_SceneObjects);
}
ENGINE_CLASS(SceneRoot, Component);

void SceneRoot::ProcessObjects() {
    // A list that is set but empty gives no services; only an unset one falls back to the
    // children. They are gathered in both cases, since the argument of `value_or` is evaluated
    // first.
    const auto objects = m_SceneObjects.value_or(ChildrenOf(*GetTransform()));
    // Both lists are replaced, not extended, so a second call leaves no duplicates.
    m_Services = ComponentsOf<IService>(objects);
    m_Installers = ComponentsOf<IServiceInstaller>(objects);
}

void SceneRoot::RegisterServices(IDependencyManager<IService>& manager) {
    for (const Ref<IServiceInstaller>& installer : m_Installers) {
        installer->RegisterServices(manager);
    }
    // A virtual call: a derived root adds its services through `RegisteringServices` and need not
    // override this method.
    for (const Ref<IService>& service : RegisteringServices()) {
        manager.Register(service.Share());
    }
}

void ScriptableBoothstrapSceneRoot::Describe(Class<ScriptableBoothstrapSceneRoot>& type) {
    using Root = ScriptableBoothstrapSceneRoot;
    type.Field("PriorityScriptableServices", &Root::m_PriorityScriptableServices)
        .Field("ScriptableServices", &Root::m_ScriptableServices)
        .Field("InitializableScriptableAssets", &Root::m_InitializableScriptableAssets)
        .Field("StartableScriptableAsset", &Root::m_StartableScriptableAsset);
}
ENGINE_CLASS(ScriptableBoothstrapSceneRoot, SceneRoot);

// Priority counts only against the components and the other assets. The installers have already
// registered their services when this list is asked for.
ServiceList ScriptableBoothstrapSceneRoot::RegisteringServices() const {
    ServiceList services = OfType<IService>(m_PriorityScriptableServices);
    Append(services, SceneRoot::RegisteringServices());
    Append(services, OfType<IService>(m_ScriptableServices));
    return services;
}

void ScriptableBoothstrapSceneRoot::Initialize(IDoreviGameContext& context) {
    for (const auto& asset : OfType<IInitializableContext>(m_InitializableScriptableAssets)) {
        asset->Initialize(context);
    }
}

void ScriptableBoothstrapSceneRoot::OnStart() {
    for (const auto& asset : OfType<IStarteable>(m_StartableScriptableAsset)) {
        asset->OnStart();
    }
}

void MonoBoothstrapSceneRoot::Describe(Class<MonoBoothstrapSceneRoot>& type) {
    type.Field("MonoServices", &MonoBoothstrapSceneRoot::m_MonoServices)
        .Field("InitializableMonoObjects", &MonoBoothstrapSceneRoot::m_InitializableMonoObjects)
        .Field("StartableMonoObject", &MonoBoothstrapSceneRoot::m_StartableMonoObject)
        .Field("UpdatableMonoObject", &MonoBoothstrapSceneRoot::m_UpdatableMonoObject);
}
ENGINE_CLASS(MonoBoothstrapSceneRoot, SceneRoot);

// `MonoServices` are searched anew at each call, while the base returns what `ProcessObjects`
// stored. An object in both `SceneObjects` and `MonoServices` gives its services twice.
ServiceList MonoBoothstrapSceneRoot::RegisteringServices() const {
    ServiceList services = SceneRoot::RegisteringServices();
    Append(services, ComponentsOf<IService>(m_MonoServices));
    return services;
}

void MonoBoothstrapSceneRoot::Initialize(IDoreviGameContext& context) {
    for (const auto& component : ComponentsOf<IInitializableContext>(m_InitializableMonoObjects)) {
        component->Initialize(context);
    }
    // Collected after the loop above, so components that an `Initialize` adds to these objects are
    // found too. Until then `OnStart` and `OnUpdate` have nothing to call, and components added
    // later are not noticed.
    m_Starteables = ComponentsOf<IStarteable>(m_StartableMonoObject);
    m_Updatables = ComponentsOf<IUpdateable>(m_UpdatableMonoObject);
}

void MonoBoothstrapSceneRoot::OnStart() {
    for (const auto& component : m_Starteables) {
        component->OnStart();
    }
}

void MonoBoothstrapSceneRoot::OnUpdate() {
    for (const auto& component : m_Updatables) {
        component->OnUpdate();
    }
}

} // namespace Dorevi
