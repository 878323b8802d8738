#pragma once

#include "framework/persistence/MigrationMonoPersistentObject.h"
#include "framework/rewards/RewardPortion.h"

namespace Zelkra {

/// A stored set of portions of class `T`. A subclass names `PersistentKeyComponent` in its `ENGINE_CLASS`.
template <class T>
class RewardPortionDataHolder : public Dorevi::MigrationMonoPersistentObject<TimedRewardsData>,
                                public virtual IInitializable<IGameContext>,
                                public virtual IStarteable {
public:
    using PortionList = std::vector<std::shared_ptr<T>>;

    void Initialize(IGameContext& context) override {
        InitializePersistence(context);
        m_TimersManager = context.ServiceLocator().Require<ITimersManager>();
        m_Saves = context.ServiceLocator().Require<IPersistenceManager>();
    }
    void OnStart() override {
        Load();
        if (m_Portions.empty()) {
            CreatePortions();
        }
    }

    void OnLoadSuccessful(TimedRewardsData data) override {
        m_ActivePortion = data.ActivePortion;
        m_Portions.clear();
        for (const RewardPortionData& stored : data.Portions) {
            if (auto portion = LoadPortion(stored.Index, &stored)) {
                m_Portions.push_back(std::move(portion));
            }
        }
    }
    void OnMigratedLoaded(TimedRewardsData data) override { OnLoadSuccessful(std::move(data)); }
    void OnLoadUnSuccessful() override {
        m_ActivePortion = 0;
        m_Portions.clear();
        CreatePortions();
    }
    std::optional<TimedRewardsData> OnSave() override {
        TimedRewardsData data{.ActivePortion = m_ActivePortion};
        for (const auto& portion : m_Portions) {
            data.Portions.push_back(SavePortion(*portion));
        }
        return data;
    }

protected:
    /// Fills the empty set.
    virtual void CreatePortions() = 0;
    /// A new portion, or the stored one if there is `data`. None leaves it out.
    virtual std::shared_ptr<T> LoadPortion(int index, const RewardPortionData* data) = 0;
    virtual RewardPortionData SavePortion(const T& portion) const { return RewardPortionData::Of(portion); }

    /// Stores the timers as well: a claim without the wait that it began could be made again after a crash.
    void SaveClaim() { m_Saves->SaveAll(); }

    /// None if the set has no such.
    std::shared_ptr<T> FindPortion(int index) const {
        const auto* found = Engine::FindIf(m_Portions, [&](const auto& portion) { return portion->Index == index; });
        return found ? *found : nullptr;
    }

    PortionList m_Portions;
    int m_ActivePortion = 0;
    Engine::Ref<ITimersManager> m_TimersManager;

private:
    Engine::Ref<IPersistenceManager> m_Saves;
};

/// A set with one wait, after which it is renewed. The wait is stored under the key of the set.
template <class T>
class RewardPortionManager : public RewardPortionDataHolder<T> {
public:
    static void Describe(Engine::Class<RewardPortionManager>& type) {
        type.Field("PortionsCount", &RewardPortionManager::m_PortionsCount)
            .Required("RewardInterval", &RewardPortionManager::m_RewardInterval);
    }

    void Initialize(IGameContext& context) override {
        RewardPortionDataHolder<T>::Initialize(context);
        m_Timer = std::make_shared<BasicManagedTimer>(this->Key(), this->m_TimersManager);
        m_Timer->OnTimerExpired.Subscribe(this, &RewardPortionManager::MyTimerExpired);
    }
    void OnStart() override {
        RewardPortionDataHolder<T>::OnStart();
        Init();
    }

    /// How late the end of the wait was noticed; zero after a claim.
    Engine::TimeSpan ExpiredDelta() const { return m_ExpiredDelta; }

protected:
    void CreatePortions() override {
        for (int index = 0; index < m_PortionsCount; ++index) {
            if (auto portion = this->LoadPortion(index, nullptr)) {
                this->m_Portions.push_back(std::move(portion));
            }
        }
    }
    /// Once the set is there, and the timers have been loaded.
    virtual void Init() { SetupTimer(); }
    virtual bool ShouldTimerRun() const { return true; }
    /// The wait is over.
    virtual void Expired() = 0;

    void SetupTimer() {
        if (ShouldTimerRun()) {
            m_Timer->Start(m_RewardInterval);
        }
    }
    void MarkClaimed(const RewardPortion& portion) {
        const auto own = this->FindPortion(portion.Index);
        if (!own) {
            throw Engine::ArgumentError(Engine::Format("{0} has no portion {1}.", this->Key(), portion.Index));
        }
        own->Claimed = true;
        m_ExpiredDelta = {};
    }

    int m_PortionsCount = 1;
    Engine::TimeSpan m_RewardInterval;
    std::shared_ptr<BasicManagedTimer> m_Timer;

private:
    void MyTimerExpired(Engine::Ref<ITimer>, Engine::TimeSpan timeFromExpired) {
        m_ExpiredDelta = timeFromExpired;
        Expired();
    }

    Engine::TimeSpan m_ExpiredDelta;
};

} // namespace Zelkra
