#pragma once

#include "engine/Engine.h"

namespace Zelkra {
class MonoChestSlot;
struct ChestArgs;
} // namespace Zelkra

namespace Dorevi {

/// The class events of the chest views, declared below them for those who count chests without a view.
struct ChestUnlockPopupEvents {
    /// The price of opening the slot's chest at once has been paid.
    static inline Engine::StaticEvent<Engine::Ref<Zelkra::MonoChestSlot>> OnChestUnlocked;
};

struct DoreviChestSlotPanelEvents {
    /// A chest was paid for, and is about to be collected.
    static inline Engine::StaticEvent<const Zelkra::ChestArgs&> OnChestUnlocked;
};

} // namespace Dorevi
