#pragma once

#include "framework/core/Singleton.h"
#include "framework/energy/EnergySystem.h"

namespace Zelkra {

/// Owns the pools of energy, and refills them. A kind of play without a pool is free.
///
/// No operation throws: an error goes to `LogException`, and the pools are loaded again.
class MonoEnegrySystem : public SingletonMono<MonoEnegrySystem> {
public:
    static void Describe(Engine::Class<MonoEnegrySystem>& type);

    /// Whether playing costs energy at all.
    static bool IsActive() { return Instance()->m_IsActive; }
    /// Empty if there is no such pool.
    static Engine::Ref<EnergySystem> GetActive(EnergySystemType type);
    static bool HasEnergyToPlay(EnergySystemType type, int cost);
    /// Pays and plays, and tells whether it did. A player who is short of energy is told so.
    static bool TryToPlay(EnergySystemType type, int cost, const std::function<void()>& playCallback);

    /// Also beyond the maximum.
    static void AddEnergy(EnergySystemType type, int count);
    /// Stored with the next save.
    static void FillUp(EnergySystemType type);
    static void SetUnlimited(EnergySystemType type, bool unlimited);
    /// Until the next point.
    static Engine::TimeSpan GetRemaining(const Engine::Ref<EnergySystem>& pool);

    static void ShowEnergyChargePopup(Engine::Ref<EnergySystem> pool) { Instance()->ShowEnergyLowPopup(pool); }
    static void ShowEnergyChargePopup(EnergySystemType type);
    /// After a moment.
    void ShowEnergyLowPopup(Engine::Ref<EnergySystem> pool);

    static void Save() { Instance()->SavePools(); }
    static void Load() { Instance()->LoadPools(); }

protected:
    virtual void LogException(const std::exception& error) {}
    virtual void LowEnergyPopup(EnergySystem& pool) {}

    void WhenStarted() override;
    void WhenPaused(bool paused) override;
    void WhenQuitting() override;

private:
    void EveryFrame() override;
    void ShowLowEnergyPopup(const Engine::Ref<EnergySystem>& pool);

    /// Does nothing without a pool, and loads it again after an error.
    void Change(const Engine::Ref<EnergySystem>& pool, const std::function<void(EnergySystem&)>& change);
    void SavePools() const;
    void LoadPools();

    std::vector<Engine::Ref<EnergySystem>> m_ActiveSystems;
    bool m_IsActive = false;
    bool m_Loaded = false; ///< Before that, the pools are empty and must not be saved.
};

} // namespace Zelkra
