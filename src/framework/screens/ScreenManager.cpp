/*
 * Shows views below one canvas as a single current screen with a stack of popups over it. A
 * request by class goes through Prepare, which finds or instantiates the view and hands it its
 * parameters, and then Open, which sends it to OpenPopup or OpenScreen. Views stay in m_ScreenList
 * for reuse, while m_OpenedPopupDictionary holds a popup only from the end of its fade-in until
 * Hide. CurrentScreen reads the stack first and then the current screen, and the Back key and the
 * change reports rely on it. Fades finish later, so much of the state changes in their callbacks.
 */
#include "framework/screens/ScreenManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "framework/core/helpers/InstantiateInactive.h"
#include "framework/screens/BasePopupScreen.h"
#include "framework/screens/FadeableScreenView.h"

using namespace Engine;

namespace Zelkra {
namespace {

/// Seconds from the end of a closing animation to its report.
constexpr float CloseReportDelay = 0.1f;

// A view that cannot fade is switched at once and calls onComplete before this returns, so a
// caller must have its own state ready beforehand.
void SetShown(const Ref<ScreenView>& screen, bool shown, bool directionForward, std::function<void()> onComplete) {
    if (const auto fadeable = screen.As<FadeableScreenView>()) {
        shown ? fadeable->FadeIn(directionForward, onComplete) : fadeable->FadeOut(directionForward, onComplete);
    } else {
        screen->SetObjectActive(shown);
        onComplete();
    }
}

// Searches from the front, so of two matching popups the lower one is found. Gives null if none
// matches.
template <class View>
Ref<View> FirstOfClass(const std::vector<Ref<View>>& views, ClassRef type) {
    const Ref<View>* found = FindIf(views, [&](const Ref<View>& view) { return type.IsClassOf(*view); });
    return found ? *found : nullptr;
}

} // namespace

void ScreenManager::Describe(Class<ScreenManager>& type) {
    type.Field("FadeColor", &ScreenManager::m_FadeColor)
        .Field("FadingType", &ScreenManager::m_FadingType)
        .Field("InstantiateScreens", &ScreenManager::m_InstantiateScreens)
        .Field("Canvas", &ScreenManager::m_Canvas)
        .Field("ScreenList", &ScreenManager::m_ScreenList);
}
ENGINE_CLASS(ScreenManager, Component);

void ScreenManager::Setup(Color fadeColor, Zelkra::FadeType fadingType, Ref<Engine::Canvas> canvas) {
    m_FadeColor = fadeColor;
    m_FadingType = fadingType;
    m_Canvas = std::move(canvas);
}

// A canvas given through Setup or the scene wins; the one on this object only fills the gap.
void ScreenManager::WhenCreated() {
    if (!m_Canvas) {
        m_Canvas = GetComponent<Engine::Canvas>();
    }
}

void ScreenManager::WhenStarted() {
    if (!m_ScreenList.empty()) {
        // Walks a copy, because setting up a view raises events and calls OnCreate, and a handler
        // that asks for another view can grow m_ScreenList.
        for (const Ref<ScreenView>& view : std::vector(m_ScreenList)) {
            SetupNewPrefab(*view);
        }
    } else if (m_InstantiateScreens) {
        // Prefabs handed over by FillPrefabs take the place of the loader's.
        if (m_Prefabs.empty()) {
            m_Prefabs = ScreenLoaderFactory::Get()->GetScreenPrefabs();
        }
        for (const auto& [screen, prefab] : m_Prefabs) {
            m_ScreenList.push_back(InstantiateScreen(screen));
        }
    }
    OnInitialized();
}

void ScreenManager::OnInitialized() {
    OnManagerInitialised.Raise();
}

// The views are only instantiated here. WhenStarted sets them up from the list, so this has to run
// before it. Clearing the flag keeps an empty set of templates from making WhenStarted build every
// known screen.
void ScreenManager::PreInstantiateScreens(const std::vector<Ref<ScreenView>>& templates) {
    for (const Ref<ScreenView>& view : templates) {
        m_ScreenList.push_back(InstantiateScreenPrefab(view->GetSceneObject()));
    }
    m_InstantiateScreens = false;
}

// An entry in m_Prefabs comes before the path in the class's ViewAttribute. The result is set up
// but not yet listed: the caller adds it to m_ScreenList.
Ref<ScreenView> ScreenManager::InstantiateScreen(ClassRef screen) {
    const ViewAttribute* attribute = screen ? screen.Info()->FindAttachment<ViewAttribute>() : nullptr;
    const std::string path = attribute ? attribute->PrefabPath : "";
    const Ref<SceneObject> prefab =
        m_Prefabs.Contains(screen) ? m_Prefabs.At(screen) : Content::Find<SceneObject>(path);
    if (!prefab) {
        throw ArgumentError(Format("Prefab at path {0} not found for screen {1}", path, screen.Name()));
    }
    const Ref<ScreenView> view = InstantiateScreenPrefab(prefab);
    SetupNewPrefab(*view);
    return view;
}

Ref<ScreenView> ScreenManager::InstantiateScreenPrefab(const Ref<SceneObject>& prefab) {
    return InstantiateInactive(prefab, m_Canvas->GetTransform())->GetComponent<ScreenView>();
}

void ScreenManager::SetupNewPrefab(ScreenView& newView) {
    const Ref<RectTransform> rect = newView.GetRect();
    rect->SetParent(m_Canvas->GetTransform(), Keep::LocalPlacement);
    rect->SetLocalPosition({});
    rect->SetLocalScale(1);
    rect->SetOffsets({}, {});
    newView.OnBackClick.Subscribe(this, [this](Ref<ScreenView> sender) { OnBackClick.Raise(std::move(sender)); });
    // The view is hidden and knows its manager before OnViewInitialised and OnCreate run, so both
    // can use the manager.
    newView.SetObjectActive(false);
    newView.SetParent(this);
    OnViewInitialised.Raise(newView);
    newView.OnCreate();
}

// A popup that is still fading in is not on the stack and does not count yet; one that is fading
// out still does. Null when nothing is open.
Ref<ScreenView> ScreenManager::CurrentScreen() const {
    return m_OpenedPopupDictionary.empty() ? m_CurrentScreenItemView : Ref<ScreenView>(m_OpenedPopupDictionary.back());
}

Ref<ScreenView> ScreenManager::GetView(ClassRef screen) {
    if (m_CurrentScreenItemView && screen.Includes(*m_CurrentScreenItemView)) {
        // A popup with HideScreensUnder may have switched the current screen off.
        m_CurrentScreenItemView->SetObjectActive(true);
        return m_CurrentScreenItemView;
    }
    if (const Popup open = FirstOfClass(m_OpenedPopupDictionary, screen)) {
        return open;
    }
    const Ref<ScreenView> known = FirstOfClass(m_ScreenList, screen);
    return known ? known : m_ScreenList.emplace_back(InstantiateScreen(screen));
}

Ref<ScreenView> ScreenManager::Prepare(ClassRef screen, ScreenParams initParams) {
    const Ref<ScreenView> view = GetView(screen);
    // The last showing has to end before the new parameters arrive. For a view that is no popup
    // the cast gives null, which FinishClosing ignores.
    FinishClosing(view.As<BasePopupScreen>());
    view->InitScreen(std::move(initParams));
    return view;
}

Ref<ScreenView> ScreenManager::ShowScreen(ClassRef screen, ScreenParams initParams, bool directionForward) {
    const Ref<ScreenView> view = Prepare(screen, std::move(initParams));
    Open(view, directionForward);
    return view;
}

Ref<ScreenView> ScreenManager::ShowScreenDelayed(ClassRef screen, float delay, ScreenParams initParams) {
    const Ref<ScreenView> view = Prepare(screen, std::move(initParams));
    if (view != CurrentScreen()) {
        After(delay, [this, view] {
            // The popup may have begun to close during the delay, after Prepare made the same
            // check.
            FinishClosing(view.As<BasePopupScreen>());
            Open(view, true);
        });
    }
    return view;
}

void ScreenManager::Open(const Ref<ScreenView>& view, bool directionForward) {
    const bool isPopup = view->GetAttribute().IsPopup;
    if (view == m_CurrentScreenItemView || (isPopup && view == CurrentScreen())) {
        return;
    }
    // A class name containing "Popup" is enough to take the popup path, even without IsPopup.
    // Either way the view must be a BasePopupScreen, as the cast is used unchecked.
    if (isPopup || view->ClassName().find("Popup") != std::string::npos) {
        OpenPopup(view.As<BasePopupScreen>());
    } else {
        OpenScreen(view, directionForward);
    }
}

void ScreenManager::OpenPopup(const Popup& popup) {
    // The first popup takes a new picture, before it is activated and could appear in it. Those
    // above share that picture, unless the first had no background image to give.
    if (!m_PopupBackground || m_OpenedPopupDictionary.empty()) {
        m_PopupBackground = popup->RenderBackground();
    } else {
        popup->SetBackground(m_PopupBackground);
    }
    popup->SetObjectActive(true);
    popup->GetTransform()->SetAsLastSibling();
    if (m_CurrentScreenItemView && popup->GetAttribute().HideScreensUnder) {
        m_CurrentScreenItemView->SetObjectActive(false);
    }
    // Reported before the fade, while CurrentScreen still names the view underneath: the popup
    // joins the stack only in PopupFadeInFinish.
    ScreenChange(CurrentScreen(), popup);
    popup->FadeIn(Guarded(this, [this, popup] { PopupFadeInFinish(popup); }));
}

void ScreenManager::PopupFadeInFinish(const Popup& popup) {
    // A popup reopened from lower down moves up instead of being listed twice: [A, B] becomes [B,
    // A] when A is shown again.
    RemoveFirst(m_OpenedPopupDictionary, popup);
    m_OpenedPopupDictionary.push_back(popup);
}

void ScreenManager::OpenScreen(const Ref<ScreenView>& screen, bool directionForward) {
    // Read before takeOver, which may replace the current screen at once.
    const Ref<ScreenView> previousTop = CurrentScreen();
    const auto takeOver = Guarded(this, [this, screen] { m_CurrentScreenItemView = screen; });
    // Passes a copy of the Ref, since takeOver assigns the member while SetShown is still using
    // its argument. The new screen's fade does not wait for the old one's.
    m_CurrentScreenItemView ? SetShown(Ref(m_CurrentScreenItemView), false, directionForward, takeOver) : takeOver();
    SetShown(screen, true, directionForward, Guarded(this, [=, this] { ScreenChange(previousTop, screen); }));
}

void ScreenManager::CloseLastPopup() {
    if (!m_OpenedPopupDictionary.empty()) {
        ProcessClosePopup(m_OpenedPopupDictionary.back());
    }
}

// Looks only at the stack, so a popup that is still fading in is not found.
void ScreenManager::ClosePopup(ClassRef type) {
    if (const Popup popup = FirstOfClass(m_OpenedPopupDictionary, type)) {
        ProcessClosePopup(popup);
    }
}

void ScreenManager::ClosePopupThatIs(TypeTest wanted) {
    if (const Popup* popup =
            FindIf(m_OpenedPopupDictionary, [&](const Popup& each) { return wanted.Accepts(*each); })) {
        ProcessClosePopup(*popup);
    }
}

void ScreenManager::CloseAllPopups() {
    if (m_OpenedPopupDictionary.empty()) {
        return;
    }
    // Copies are taken because Hide removes entries from the stack. Of [A, B, C], A and B vanish
    // at once and only C fades out.
    const Popup top = m_OpenedPopupDictionary.back();
    const std::vector<Popup> lower(m_OpenedPopupDictionary.begin(), m_OpenedPopupDictionary.end() - 1);
    for (const Popup& popup : lower) {
        Hide(popup);
    }
    top->FadeOut(Guarded(this, [this, top] {
        Hide(top);
        ProcessClosePopup(top);
    }));
    for (const Popup& popup : lower) {
        popup->EndShowing();
    }
}

void ScreenManager::ProcessClosePopup(const Popup& popup) {
    // Captures the popup by value: the argument may refer to the stack's own element, which Hide
    // removes.
    popup->FadeOut(Guarded(this, [this, popup] {
        Hide(popup);
        OnPopupClosed();
    }));
}

void ScreenManager::Hide(const Popup& popup) {
    popup->SetObjectActive(false);
    RemoveFirst(m_OpenedPopupDictionary, popup);
}

void ScreenManager::FinishClosing(const Popup& popup) {
    // A popup that is shown while it closes ends its last showing first, so that the new one does not vanish with it.
    if (popup && popup->IsClosing()) {
        Hide(popup);
        if (const Ref<ScreenView> top = CurrentScreen()) {
            top->SetObjectActive(true);
        }
        popup->EndShowing();
    }
}

// The view underneath reappears at once, but the report waits for CloseReportDelay and names it as
// both from and to. An opening popup is not on the stack yet, so comparing with CurrentScreen
// would miss it; hence the extra IsOpening test.
void ScreenManager::OnPopupClosed() {
    if (const Ref<ScreenView> top = CurrentScreen()) {
        top->SetObjectActive(true);
        After(CloseReportDelay, [this, top] {
            // Another view may have come over it since, and has been reported.
            if (top == CurrentScreen() && !IsAnyPopup(&BasePopupScreen::IsOpening)) {
                ScreenChange(top, top);
            }
        });
    }
}

void ScreenManager::ScreenChange(Ref<ScreenView> from, Ref<ScreenView> to) {
    OnScreenChange.Raise({std::move(from), std::move(to)});
}

void ScreenManager::EveryFrame() {
    if (!PreventEscapeClick && Input::KeyWentDown(Key::Escape)) {
        NavigationBackClicked();
    }
}

// Goes through all known views rather than the stack, which lacks the popups that are still
// opening.
bool ScreenManager::IsAnyPopup(bool (BasePopupScreen::*inPhase)() const) const {
    return std::ranges::any_of(m_ScreenList, [&](const Ref<ScreenView>& view) {
        const Popup popup = view.As<BasePopupScreen>();
        return popup && std::invoke(inPhase, *popup);
    });
}

void ScreenManager::NavigationBackClicked() {
    // Back is ignored while any popup opens or closes. Fades of plain screens do not block it.
    const bool animating = IsAnyPopup(&BasePopupScreen::IsOpening) || IsAnyPopup(&BasePopupScreen::IsClosing);
    if (const Ref<ScreenView> top = CurrentScreen(); top && !animating) {
        top->Back();
    }
}

} // namespace Zelkra
