#pragma once

#include "framework/persistence/PersistentObject.h"
#include "framework/screens/IScreenManager.h"

namespace Zelkra {

class ITutorialStep;
class Tutorial;

struct TutorialStepData {
    static void Describe(Engine::Class<TutorialStepData>& type);

    int Index = 0;
    bool Completed = false;
};

/// Only the steps are read back.
struct TutorialData {
    static void Describe(Engine::Class<TutorialData>& type);

    int Id = 0;
    std::string Name;
    std::vector<TutorialStepData> Steps;
    bool Started = false;
    bool Completed = false;
};

struct TutorialManagerData {
    static void Describe(Engine::Class<TutorialManagerData>& type);
    static constexpr auto PreferredDestination = PersistentDataDestination::Local;

    std::vector<TutorialData> Tutorials;
};

class ITutorialEvents {
public:
    virtual ~ITutorialEvents() = default;

    /// Also for one that was ended early, which is then not `Completed`.
    Engine::Event<Engine::Ref<Tutorial>> OnTutorialCompleted;
    /// The `LastStep` of its tutorial is still that step's position.
    Engine::Event<Engine::Ref<ITutorialStep>> OnTutorialStepCompleted;
};

/// Shortly after each change of the top view, runs the first tutorial that applies to it. Escape ends that one.
/// In its scene it stands before the screen manager, so that it hears of the key first.
class TutorialManager : public Engine::Component,
                        public virtual IService,
                        public virtual ITutorialEvents,
                        public virtual IInitializable<IGameContext>,
                        public virtual IStarteable,
                        public virtual IPersistentDataObject<TutorialManagerData> {
public:
    static void Describe(Engine::Class<TutorialManager>& type);

    void Initialize(IGameContext& context) override;
    void OnStart() override;
    void DeInitialize() override;

    float TutorialAlpha() const { return m_TutorialAlpha; }
    /// In the order in which they are tried.
    const std::vector<Engine::Ref<Tutorial>>& Tutorials() const { return m_Tutorials; }
    /// Empty while none runs, or one only waits its turn.
    Engine::Ref<Tutorial> RunningTutorial() const;

    std::string Key() const override { return m_UniqueDataKey; }
    void RegisterToManager(Engine::Ref<IPersistenceManager> manager) override;
    void Save() override;
    void Load() override;
    std::optional<TutorialManagerData> OnSave() override;
    void OnLoadSuccessful(TutorialManagerData data) override;
    void OnLoadUnSuccessful() override {}

    void CheckContent(std::vector<std::string>& problems) const override;

protected:
    /// Begins to watch the views, unless there is nothing left to teach.
    virtual void AfterLoadSetup();
    virtual Engine::Ref<Tutorial> SelectTutorial(const ScreenView& screen) const;
    virtual void RunTutorial(Engine::Ref<Tutorial> tutorial, Engine::Ref<ScreenView> screen);

    /// Whether it is open, and no popup lies over it.
    bool IsOnTop(const Engine::Ref<ScreenView>& view) const;
    /// Looks for a tutorial for the view that was reported last, unless one has started or is being looked for.
    void BeginSearch();

private:
    void EveryFrame() override;
    void AfterEveryFrame() override;
    void ScreenChange(const ScreenChangeArgs& change);
    void Search(const Engine::Ref<ScreenView>& view);
    void TutorialCompleted(Engine::Ref<Tutorial> tutorial);

    float m_TutorialAlpha = 0.75f;
    float m_StartDelay = 0; ///< In seconds of game time.
    std::string m_UniqueDataKey;
    std::vector<Engine::Ref<Tutorial>> m_Tutorials;

    Engine::Ref<IScreenManager> m_ScreenManager;
    Engine::Ref<IPersistenceManager> m_PersistenceManager;
    Engine::Ref<Tutorial> m_RunningTutorial; ///< The one started last.
    Engine::Ref<ScreenView> m_TopView;       ///< The one reported last.
    bool m_SearchPending = false;
    bool m_HoldsEscape = false; ///< For the rest of this frame.
};

} // namespace Zelkra
