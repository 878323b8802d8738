/*
 * Drives the views below the canvas through creation, initialisation, start and update, and keeps
 * the navigation panel in front of them. Views are switched off at creation, switched on in
 * OnInitialized and switched off again once OnStart has started them. The stored context links the
 * steps: new views and screen components are initialised from it, so Initialize has to run before
 * either arrives.
 */
#include "ui/screens/DoreviScreenManager.h"

#include "engine/canvas/Canvas.h"
#include "ui/screens/NavigationPanel.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void DoreviScreenManager::Describe(Class<DoreviScreenManager>& type) {
    type.Field("Panel", &DoreviScreenManager::m_Panel);
}
ENGINE_CLASS(DoreviScreenManager, ScreenManager);

void DoreviScreenManager::WhenCreated() {
    ScreenManager::WhenCreated();
    // The handler dereferences the context, so no component may raise this event until Initialize
    // has stored it.
    ScreenComponent::OnScreenComponentInitialised.Subscribe(this, &DoreviScreenManager::InitializeScreenComponent);
    if (m_Panel) {
        // Without animation, so that the panel is gone at once; its own OnStart shows it again.
        m_Panel->Hide(false);
    }
    // A view must not come to life before it has its context, nor start before it is opened.
    for (const Ref<ScreenView>& view : ViewsBelowCanvas()) {
        view->SetObjectActive(false);
    }
}

void DoreviScreenManager::Initialize(IDoreviGameContext& context) {
    // Has to come before the base start-up below, because SetupNewPrefab dereferences it.
    m_Context = context;
    Console::Info(
        Format("preloaded screens {0} children {1}", m_ScreenList.size(), Canvas()->GetTransform()->ChildCount()));
    // A list that already has entries is kept as it is; the canvas is searched only when there are
    // none.
    if (m_ScreenList.empty()) {
        for (const Ref<ScreenView>& view : ViewsBelowCanvas()) {
            Console::Info("Adding screen " + view->GetSceneObject()->Name());
            m_ScreenList.push_back(view);
        }
    }
    // Called by its qualified name, since this class overrides WhenStarted with an empty body.
    ScreenManager::WhenStarted();
    for (const Ref<ScreenView>& view : m_ScreenList) {
        // Collected once, after the base start-up. Views that join the list later are not updated
        // from here.
        if (const auto updateable = view.As<IUpdateable>()) {
            m_ScreenUpdates.push_back(updateable);
        }
    }
}

void DoreviScreenManager::SetupNewPrefab(ScreenView& newView) {
    ScreenManager::SetupNewPrefab(newView);
    // The cast gives null for a view that takes no context, and such a view is simply skipped.
    if (auto* initializable = dynamic_cast<IInitializableContext*>(&newView)) {
        initializable->Initialize(*m_Context);
    }
    // A view added to the canvas may land in front of the panel, so the panel is moved to the end
    // again.
    RaisePanel();
}

void DoreviScreenManager::OnInitialized() {
    RaisePanel();
    for (const Ref<ScreenView>& view : m_ScreenList) {
        view->SetObjectActive(true);
    }
    ScreenManager::OnInitialized();
}

void DoreviScreenManager::OnStart() {
    // Walks a copy, so a view whose start adds to or removes from m_ScreenList cannot invalidate
    // the loop.
    for (const Ref<ScreenView>& view : std::vector(m_ScreenList)) {
        if (const auto starteable = view.As<IStarteable>()) {
            starteable->OnStart();
        }
        // Hides every listed view, whether it is an IStarteable or not. A screen that should be
        // visible has to be shown after this.
        view->SetObjectActive(false);
    }
}

void DoreviScreenManager::OnUpdate() {
    // Does not check whether a view is active, so hidden ones are updated too.
    for (const Ref<IUpdateable>& view : m_ScreenUpdates) {
        view->OnUpdate();
    }
}

void DoreviScreenManager::DeInitialize() {
    for (const Ref<ScreenView>& view : m_ScreenList) {
        if (const auto initializable = view.As<IInitializableContext>()) {
            initializable->DeInitialize();
        }
    }
}

void DoreviScreenManager::DeactivateScreens() {
    for (const Ref<ScreenView>& view : m_ScreenList) {
        view->SetObjectActive(false);
    }
}

// Looks at direct children only, and leaves out those without a ScreenView. The result is a
// snapshot in child order.
std::vector<Ref<ScreenView>> DoreviScreenManager::ViewsBelowCanvas() const {
    std::vector<Ref<ScreenView>> views;
    for (const Ref<Transform>& child : Canvas()->GetTransform()->Children()) {
        if (const auto view = child->GetComponent<ScreenView>()) {
            views.push_back(view);
        }
    }
    return views;
}

void DoreviScreenManager::InitializeScreenComponent(Ref<SceneObject> instance) {
    if (const auto initializable = instance->GetComponent<IInitializableContext>()) {
        initializable->Initialize(*m_Context);
    }
}

void DoreviScreenManager::RaisePanel() {
    if (m_Panel) {
        m_Panel->GetTransform()->SetAsLastSibling();
    }
}

} // namespace Dorevi
