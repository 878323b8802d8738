#pragma once

#include "engine/Engine.h"
#include "framework/currencies/CurrencyChange.h"

namespace Engine {
class Sprite;
}

namespace Zelkra {

enum class EnergySystemType { Campaing, Arena, Challenge };
ENGINE_ENUM(EnergySystemType, Campaing, Arena, Challenge);

/// The state of a pool. It stays on the device.
struct EnergySystemDynamicStats {
    static void Describe(Engine::Class<EnergySystemDynamicStats>& type);

    int Value = 0;                    ///< A gift may take it above the maximum.
    float TimeForRefreshRemainig = 0; ///< Seconds to the next point; 0 while it is full.
    std::int64_t LastRefresh = 0;     ///< UTC ticks of the moment at which that countdown held.
    bool Unlimited = false;
};

struct EnergySystemValueChangeEventArgs {
    int From = 0;
    int To = 0;
};

/// A pool of energy that gains a point in every interval, also while the game is closed.
class EnergySystem final : public Engine::Asset {
public:
    static void Describe(Engine::Class<EnergySystem>& type);

    const EnergySystemDynamicStats& DynamicStats() const { return m_DynamicStats; }
    int Value() const { return m_DynamicStats.Value; }
    /// A countdown that is running goes on.
    void SetValue(int value);
    bool IsFull() const { return Value() >= MaxValue; }
    bool CanPay(int cost) const { return m_DynamicStats.Unlimited || Value() >= cost; }
    /// Also fills it.
    void SetUnlimited(bool unlimited);

    /// Counts down, and tells whether that gave a point.
    bool Refill(float seconds);

    void Save() const;
    /// Adds what has come in since it was saved. Without a record it is full.
    void Load();

    std::string Label;
    Engine::Ref<Engine::Sprite> Icon;
    EnergySystemType Type = EnergySystemType::Campaing;
    int MaxValue = 0;
    float RefillInterval = 300; ///< Seconds for a point.
    CurrencyChange VideoCompletedReward;
    Engine::ClassRef ShopReference; ///< The view that the bar's plus button opens, if any.

    Engine::Event<EnergySystemValueChangeEventArgs> OnStateChanged;

private:
    std::string StoreKey() const { return Engine::Format("EnergySystem_{0}", AssetName()); }

    EnergySystemDynamicStats m_DynamicStats;
};

} // namespace Zelkra
