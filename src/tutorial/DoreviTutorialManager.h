#pragma once

#include "tutorial/ITutorialManager.h"
#include "ui/screens/queue/IMainUIService.h"

namespace Dorevi {

class ICameraEffectService;

/// Tutorials wait their turn in the popup queue, unless their view blocks it. A battle's tutorial ends with the battle.
class DoreviTutorialManager final
    : public Zelkra::TutorialManager,
      public virtual ITutorialManager,
      public virtual Zelkra::IMigrationPersistentDataObject<Zelkra::TutorialManagerData, Zelkra::TutorialManagerData> {
public:
    static void Describe(Engine::Class<DoreviTutorialManager>& type);

    using TutorialManager::Initialize;
    void Initialize(IDoreviGameContext& context) override;

    Engine::Task<> RunTutorialAsync(Engine::Ref<Zelkra::Tutorial> tutorial, Engine::Ref<Zelkra::ScreenView> screen,
                                    Engine::CancellationToken cancelToken) override;

    void RegisterToManager(Engine::Ref<Zelkra::IPersistenceManager> manager) override;
    std::string MigrationKey() const override { return m_OldMigrationDataKey; }
    void OnMigratedLoaded(Zelkra::TutorialManagerData data) override { OnLoadSuccessful(std::move(data)); }

private:
    void AfterLoadSetup() override;
    void RunTutorial(Engine::Ref<Zelkra::Tutorial> tutorial, Engine::Ref<Zelkra::ScreenView> screen) override;
    void BattleEnded();

    std::string m_OldMigrationDataKey;
    Engine::Ref<IMainUIService> m_UiService;
    Engine::Ref<ICameraEffectService> m_CameraEffects;
};

/// Holds the queue until its tutorial is completed, or its time is out.
class DoreviTutorialCommand final : public Engine::Object, public virtual IAsyncScreenCommand {
public:
    /// The tutorial counts as started from now, so that no other is looked for while it waits.
    DoreviTutorialCommand(Engine::Ref<ITutorialManager> tutorialManager, Engine::Ref<Zelkra::ScreenView> screen,
                          Engine::Ref<Zelkra::Tutorial> tutorial);

    bool UseCommandSafeZone() const override { return false; }
    bool IsPopup() const override { return false; }
    Engine::Task<bool> Process(Engine::CancellationToken cancelToken) override;

private:
    Engine::Ref<ITutorialManager> m_TutorialManager;
    Engine::Ref<Zelkra::ScreenView> m_Screen;
    Engine::Ref<Zelkra::Tutorial> m_Tutorial;
};

} // namespace Dorevi
