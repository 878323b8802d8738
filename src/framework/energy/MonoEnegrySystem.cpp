/*
 * Runs the pools over the life of the game: it loads them at the start and on resuming, counts
 * them down in each frame, and saves them when a point comes in, on a pause and on quitting. The
 * static operations reach the one instance and look up a pool by its type. Most changes pass
 * through `Change`, which answers an exception by reloading the pool, while `TryToPlay` has its
 * own handling because it also runs the caller's callback.
 */
#include "framework/energy/MonoEnegrySystem.h"

using namespace Engine;

namespace Zelkra {

namespace {

// In seconds.
constexpr float NoticeDelay = 0.2f;
constexpr float ReloadDelay = 0.5f;

} // namespace

void MonoEnegrySystem::Describe(Class<MonoEnegrySystem>& type) {
    type.Field("ActiveSystems", &MonoEnegrySystem::m_ActiveSystems).Field("IsActive", &MonoEnegrySystem::m_IsActive);
}
ENGINE_CLASS(MonoEnegrySystem, Component);

Ref<EnergySystem> MonoEnegrySystem::GetActive(EnergySystemType type) {
    const auto* found = FindIf(Instance()->m_ActiveSystems, [type](const auto& pool) { return pool->Type == type; });
    return found ? *found : nullptr;
}

bool MonoEnegrySystem::HasEnergyToPlay(EnergySystemType type, int cost) {
    const Ref<EnergySystem> pool = GetActive(type);
    // Play is allowed when energy is switched off, when the type has no pool, or when the pool is
    // unlimited or holds the cost.
    return !IsActive() || !pool || pool->CanPay(cost);
}

bool MonoEnegrySystem::TryToPlay(EnergySystemType type, int cost, const std::function<void()>& playCallback) {
    if (!HasEnergyToPlay(type, cost)) {
        ShowEnergyChargePopup(type);
        return false;
    }
    try {
        // Passing the check does not mean paying: the cases that play for free skip the charge
        // here.
        if (const Ref<EnergySystem> pool = GetActive(type); IsActive() && pool && !pool->DynamicStats().Unlimited) {
            pool->SetValue(pool->Value() - cost);
            // Stored before the callback runs, so closing the game during play does not give the
            // energy back.
            Save();
        }
        if (playCallback) {
            playCallback();
        }
        return true;
    } catch (const std::exception& error) {
        Instance()->LogException(error);
        Instance()->After(ReloadDelay, &Load);
        return false;
    }
}

void MonoEnegrySystem::AddEnergy(EnergySystemType type, int count) {
    Instance()->Change(GetActive(type), [count](EnergySystem& pool) {
        if (!pool.DynamicStats().Unlimited) {
            // Summed in 64 bits, since a large gift on top of a large value could overflow an
            // `int` before it is limited.
            pool.SetValue(SaturateToInt(std::int64_t{pool.Value()} + count));
            pool.Save();
        }
    });
}

void MonoEnegrySystem::FillUp(EnergySystemType type) {
    Instance()->Change(GetActive(type), [](EnergySystem& pool) {
        // A gift may have left 25 of 20, and filling up must not lower that.
        if (!pool.IsFull()) {
            pool.SetValue(pool.MaxValue);
        }
    });
}

void MonoEnegrySystem::SetUnlimited(EnergySystemType type, bool unlimited) {
    Instance()->Change(GetActive(type), [unlimited](EnergySystem& pool) {
        pool.SetUnlimited(unlimited);
        Save();
    });
}

TimeSpan MonoEnegrySystem::GetRemaining(const Ref<EnergySystem>& pool) {
    return pool ? TimeSpan::FromSeconds(pool->DynamicStats().TimeForRefreshRemainig) : TimeSpan{};
}

void MonoEnegrySystem::ShowEnergyChargePopup(EnergySystemType type) {
    if (const Ref<EnergySystem> pool = GetActive(type)) {
        ShowEnergyChargePopup(pool);
    }
}

void MonoEnegrySystem::ShowEnergyLowPopup(Ref<EnergySystem> pool) {
    // The pool is captured by value, because the parameter is gone when the delayed call runs.
    After(NoticeDelay, [this, pool] { ShowLowEnergyPopup(pool); });
}

void MonoEnegrySystem::ShowLowEnergyPopup(const Ref<EnergySystem>& pool) {
    // Going through `Change` skips an empty pool and catches what an override of the notice
    // throws.
    Change(pool, [this](EnergySystem& low) { LowEnergyPopup(low); });
}

void MonoEnegrySystem::WhenStarted() {
    Scenes::KeepAcrossLoads(*GetSceneObject());
    LoadPools();
}

void MonoEnegrySystem::WhenPaused(bool paused) {
    // Resuming reads the stored record again, and that is how the time away turns into points.
    paused ? SavePools() : LoadPools();
}

void MonoEnegrySystem::WhenQuitting() {
    SavePools();
    SingletonMono::WhenQuitting();
}

void MonoEnegrySystem::EveryFrame() {
    for (const Ref<EnergySystem>& each : m_ActiveSystems) {
        Change(each, [this](EnergySystem& pool) {
            // Saving waits for a gained point, which spares a write in each frame; a countdown in
            // between is stored by the pause or the quitting.
            if (pool.Refill(Time::Delta())) {
                SavePools();
            }
        });
    }
}

void MonoEnegrySystem::Change(const Ref<EnergySystem>& pool, const std::function<void(EnergySystem&)>& change) {
    if (!pool) {
        return;
    }
    try {
        change(*pool);
    } catch (const std::exception& error) {
        LogException(error);
        pool->Load();
    }
}

void MonoEnegrySystem::SavePools() const {
    // A save ahead of the first load would overwrite the player's record with a value of 0.
    if (!m_Loaded) {
        return;
    }
    for (const Ref<EnergySystem>& pool : m_ActiveSystems) {
        pool->Save();
    }
}

void MonoEnegrySystem::LoadPools() {
    for (const Ref<EnergySystem>& pool : m_ActiveSystems) {
        pool->Load();
    }
    // Set after the loop, so an exception from a load during the start leaves saving barred.
    m_Loaded = true;
}

} // namespace Zelkra
