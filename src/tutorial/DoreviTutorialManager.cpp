/*
 * Decides when a tutorial may run over its view, and ends the one still running when a battle
 * ends. RunTutorial either runs it at once or puts a DoreviTutorialCommand into the popup queue.
 * When its turn comes, the command calls back into RunTutorialAsync, which checks the view again,
 * runs the tutorial and holds the queue until it ends. Initialize has to come first, as the
 * services it fetches are used without a check.
 */
#include "tutorial/DoreviTutorialManager.h"

#include "battle/turns/CombatEvents.h"
#include "framework/events/IEventAggregator.h"
#include "framework/persistence/IPersistenceManager.h"
#include "platform/Settings.h"
#include "ui/screens/hub/ICameraEffectService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

/// In seconds.
constexpr float QueueTimeOut = 5;

} // namespace

void DoreviTutorialManager::Describe(Class<DoreviTutorialManager>& type) {
    type.Field("OldMigrationDataKey", &DoreviTutorialManager::m_OldMigrationDataKey);
}
ENGINE_CLASS(DoreviTutorialManager, TutorialManager);

void DoreviTutorialManager::Initialize(IDoreviGameContext& context) {
    TutorialManager::Initialize(context);
    const ILocator<IService>& services = context.ServiceLocator();
    m_UiService = services.Require<IMainUIService>();
    m_CameraEffects = services.Require<ICameraEffectService>();
    services.Require<IEventAggregator>()->Register<CombatEndedEvent>(this, &DoreviTutorialManager::BattleEnded);
}

void DoreviTutorialManager::RegisterToManager(Ref<IPersistenceManager> manager) {
    RegisterMigrating(*manager, *this);
}

void DoreviTutorialManager::AfterLoadSetup() {
    // The steps are marked before the base class sets up, so that it already meets each of them as
    // completed.
    if (Platform::Settings::Get().Number("Tutorial.CountAsDone") != 0) {
        for (const Ref<Tutorial>& tutorial : Tutorials()) {
            for (const auto& step : tutorial->Steps()) {
                step->SetCompleted(true);
            }
        }
    }
    TutorialManager::AfterLoadSetup();
}

void DoreviTutorialManager::RunTutorial(Ref<Tutorial> tutorial, Ref<ScreenView> screen) {
    if (!m_UiService->IsBlockedBy(*screen)) {
        // In flight it would wait in the queue through the whole battle, and keep that one's tutorial from starting.
        if (!m_CameraEffects->IsFlying()) {
            // From here on the tutorial counts as started, because the command's constructor marks
            // it. A call during a flight makes no command, and so leaves the mark alone.
            m_UiService->Enqueue(std::make_shared<DoreviTutorialCommand>(this, screen, tutorial), QueueTimeOut);
        }
    } else if (IsOnTop(screen)) {
        TutorialManager::RunTutorial(tutorial, screen);
    }
}

Task<> DoreviTutorialManager::RunTutorialAsync(Ref<Tutorial> tutorial, Ref<ScreenView> screen,
                                               CancellationToken cancelToken) {
    // The view may have been covered while the command waited. The tutorial has been marked as
    // started since then, so it is called off before the new search begins.
    if (!IsOnTop(screen)) {
        tutorial->CallOff();
        BeginSearch();
        co_return;
    }
    TutorialManager::RunTutorial(tutorial, screen);
    // The tutorial may complete within RunTutorial. OnCompleted would then have fired before the
    // subscription below, and the wait would hold the queue until the time-out.
    if (tutorial->Completed() || cancelToken.IsCanceled()) {
        co_return;
    }
    // Its end, or the queue's time-out; and the queue goes on from the frame loop, never from inside the last step.
    const TaskSource<> ended;
    const auto end = [ended] { Post([ended] { ended.SetResult(); }); };
    const HandlerId completed = tutorial->OnCompleted.Subscribe(this, end);
    cancelToken.Register(end);
    co_await ended.GetTask();
    tutorial->OnCompleted.Unsubscribe(completed);
}

void DoreviTutorialManager::BattleEnded() {
    if (const Ref<Tutorial> running = RunningTutorial()) {
        running->CallOff();
    }
}

DoreviTutorialCommand::DoreviTutorialCommand(Ref<ITutorialManager> tutorialManager, Ref<ScreenView> screen,
                                             Ref<Tutorial> tutorial)
    : m_TutorialManager(std::move(tutorialManager)), m_Screen(std::move(screen)), m_Tutorial(std::move(tutorial)) {
    // Through the member, since the parameter has been moved from by now.
    m_Tutorial->SetStarted(true);
}

Task<bool> DoreviTutorialCommand::Process(CancellationToken cancelToken) {
    co_await m_TutorialManager->RunTutorialAsync(m_Tutorial, m_Screen, cancelToken);
    co_return true;
}

} // namespace Dorevi
