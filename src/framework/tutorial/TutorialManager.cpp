/*
 * Chooses and runs tutorials as the top view changes, and keeps the progress of their steps in
 * saves. Initialize builds the steps and subscribes to the tutorials, OnStart loads, and only then
 * does the manager begin to listen for views, so these calls must keep that order. A reported view
 * passes through BeginSearch, a delay and Search to SelectTutorial and RunTutorial. A tutorial
 * that ends comes back through TutorialCompleted, while Escape is polled in EveryFrame.
 */
#include "framework/tutorial/TutorialManager.h"

#include "engine/input/Input.h"
#include "framework/persistence/IPersistenceManager.h"
#include "framework/tutorial/OnBoardingGuidePrefab.h"
#include "framework/tutorial/Tutorial.h"

#include <set>

using namespace Engine;

namespace Zelkra {
namespace {

// An empty reference counts as closed, so callers can pass one unchecked.
bool IsOpen(const Ref<ScreenView>& view) {
    return view && view->GetSceneObject()->IsActive();
}

} // namespace

void TutorialStepData::Describe(Class<TutorialStepData>& type) {
    type.Field("Index", &TutorialStepData::Index).Field("Completed", &TutorialStepData::Completed);
}

void TutorialData::Describe(Class<TutorialData>& type) {
    type.Field("Id", &TutorialData::Id)
        .Field("Name", &TutorialData::Name)
        .Field("Steps", &TutorialData::Steps)
        .Field("Started", &TutorialData::Started)
        .Field("Completed", &TutorialData::Completed);
}

void TutorialManagerData::Describe(Class<TutorialManagerData>& type) {
    type.Field("Tutorials", &TutorialManagerData::Tutorials);
}

void TutorialManager::Describe(Class<TutorialManager>& type) {
    type.Field("TutorialAlpha", &TutorialManager::m_TutorialAlpha)
        .Field("StartDelay", &TutorialManager::m_StartDelay)
        .Field("UniqueDataKey", &TutorialManager::m_UniqueDataKey)
        .Field("Tutorials", &TutorialManager::m_Tutorials);
}
ENGINE_CLASS(TutorialManager, Component);

void TutorialManager::Initialize(IGameContext& context) {
    m_ScreenManager = context.ServiceLocator().Require<IScreenManager>();
    m_PersistenceManager = context.ServiceLocator().Require<IPersistenceManager>();
    RegisterToManager(m_PersistenceManager);
    for (const Ref<Tutorial>& tutorial : m_Tutorials) {
        // Must happen before OnStart, because OnLoadSuccessful writes into the steps that it finds
        // and makes none itself.
        tutorial->Init(this);
        tutorial->OnStepCompleted.Subscribe(this,
                                            [this](Ref<ITutorialStep> step) { OnTutorialStepCompleted.Raise(step); });
        tutorial->OnCompleted.Subscribe(this, &TutorialManager::TutorialCompleted);
    }
}

void TutorialManager::OnStart() {
    Load();
    AfterLoadSetup();
}

void TutorialManager::DeInitialize() {
    if (m_ScreenManager) {
        m_ScreenManager->OnScreenChange.UnsubscribeAll(this);
    }
}

void TutorialManager::AfterLoadSetup() {
    // An empty list counts as all completed, so without tutorials no view is listened for.
    if (!std::ranges::all_of(m_Tutorials, &Tutorial::Completed)) {
        m_ScreenManager->OnScreenChange.Subscribe(this, &TutorialManager::ScreenChange);
    }
}

// The stored reference is not proof enough: RunTutorial sets it before the start, and it outlasts
// CallOff, which tells nobody. The guide decides.
Ref<Tutorial> TutorialManager::RunningTutorial() const {
    return m_RunningTutorial && m_RunningTutorial->OnBoardingGuide() ? m_RunningTutorial : nullptr;
}

void TutorialManager::ScreenChange(const ScreenChangeArgs& change) {
    m_TopView = change.To;
    // The game has taken the player elsewhere, and what the guide points at is gone.
    if (const Ref<Tutorial> running = RunningTutorial();
        running && !change.To->GetAttribute().IsPopup && running->OnBoardingGuide()->HasLostItsTarget()) {
        // Must come before BeginSearch, which does nothing while a tutorial counts as started.
        running->CallOff();
    }
    BeginSearch();
}

void TutorialManager::BeginSearch() {
    if (m_SearchPending || std::ranges::any_of(m_Tutorials, &Tutorial::Started)) {
        return;
    }
    m_SearchPending = true;
    // The view is captured now, and later reports begin no second search. If A is reported and
    // then B within the delay, the search is still for A, and Search sorts out whether A is out of
    // date.
    After(m_StartDelay, [this, view = m_TopView] {
        // Cleared before Search, whose own call to BeginSearch would otherwise return at once.
        m_SearchPending = false;
        Search(view);
    });
}

void TutorialManager::Search(const Ref<ScreenView>& view) {
    if (IsOpen(view)) {
        if (const Ref<Tutorial> tutorial = SelectTutorial(*view)) {
            RunTutorial(tutorial, view);
        }
    } else if (view != m_TopView) {
        BeginSearch();
    }
}

Ref<Tutorial> TutorialManager::SelectTutorial(const ScreenView& screen) const {
    const auto* found = FindIf(m_Tutorials, [&](const auto& tutorial) { return tutorial->IsApplicable(screen); });
    return found ? *found : nullptr;
}

void TutorialManager::RunTutorial(Ref<Tutorial> tutorial, Ref<ScreenView> screen) {
    // Set before the start, because a tutorial whose steps all complete at once can reach
    // TutorialCompleted inside StartTutorial. Set afterwards, it would undo the clearing done
    // there.
    m_RunningTutorial = tutorial;
    tutorial->StartTutorial(screen);
}

bool TutorialManager::IsOnTop(const Ref<ScreenView>& view) const {
    // The report of an uncovered view comes a moment after the popup has gone.
    return IsOpen(view) && (view == m_TopView || (!IsOpen(m_TopView) && view == m_ScreenManager->CurrentScreen()));
}

void TutorialManager::TutorialCompleted(Ref<Tutorial> tutorial) {
    Save();
    // Cleared before the event, so that a tutorial started by a listener is not wiped out
    // afterwards.
    m_RunningTutorial = nullptr;
    OnTutorialCompleted.Raise(tutorial);
}

void TutorialManager::EveryFrame() {
    const Ref<Tutorial> running = RunningTutorial();
    if (!running || !Input::KeyWentDown(Key::Escape)) {
        return;
    }
    // The key that dismisses a guide does not also leave the view beneath it.
    if (running->OnBoardingGuide()->IsActiveAndEnabled()) {
        // The flag is set only if the block was not already on. A block that someone else set is
        // thus not lifted by AfterEveryFrame.
        m_HoldsEscape = !std::exchange(m_ScreenManager->PreventEscapeClick, true);
    }
    // Comes last, since the guide asked above is gone once the tutorial ends. The local reference
    // stays valid although TutorialCompleted clears the member.
    running->ForceComplete();
}

void TutorialManager::AfterEveryFrame() {
    if (std::exchange(m_HoldsEscape, false)) {
        m_ScreenManager->PreventEscapeClick = false;
    }
}

void TutorialManager::RegisterToManager(Ref<IPersistenceManager> manager) {
    manager->Register(*this);
}

void TutorialManager::Save() {
    m_PersistenceManager->Save(*this);
}

void TutorialManager::Load() {
    // Loading again would overwrite progress made since the first load.
    if (!m_PersistenceManager->IsLoaded(*this)) {
        m_PersistenceManager->Load(*this);
    }
}

std::optional<TutorialManagerData> TutorialManager::OnSave() {
    TutorialManagerData data;
    for (const Ref<Tutorial>& tutorial : m_Tutorials) {
        TutorialData entry{tutorial->Id(), tutorial->Name(), {}, tutorial->Started(), tutorial->Completed()};
        for (const auto& step : tutorial->Steps()) {
            entry.Steps.push_back({step->Index(), step->Completed()});
        }
        data.Tutorials.push_back(std::move(entry));
    }
    return data;
}

// Walks the present tutorials, not the saved ones, so entries for removed tutorials are ignored.
// With steps 1 and 2 saved and steps 2 and 3 present, step 2 takes its saved state and step 3
// keeps its own.
void TutorialManager::OnLoadSuccessful(TutorialManagerData data) {
    for (const Ref<Tutorial>& tutorial : m_Tutorials) {
        const auto* entry = FindIf(data.Tutorials, [&](const auto& each) { return each.Id == tutorial->Id(); });
        if (!entry) {
            continue;
        }
        for (const auto& step : tutorial->Steps()) {
            if (const auto* saved =
                    FindIf(entry->Steps, [&](const auto& each) { return each.Index == step->Index(); })) {
                step->SetCompleted(saved->Completed);
            }
        }
    }
}

void TutorialManager::CheckContent(std::vector<std::string>& problems) const {
    std::set<int> ids;
    for (const Ref<Tutorial>& tutorial : m_Tutorials) {
        // Saves are matched by Id, so two tutorials sharing one would be loaded from the same
        // entry. Empty slots are passed over, and the first holder of an Id is not reported: Ids
        // 1, 2, 1 give one problem, for the third.
        if (tutorial && !ids.insert(tutorial->Id()).second) {
            problems.push_back(Format("The Id of the tutorial {0} is taken.", tutorial->AssetName()));
        }
    }
}

} // namespace Zelkra
