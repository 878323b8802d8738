#pragma once

#include "framework/core/text/TextReference.h"
#include "framework/core/time/SerializableTime.h"

namespace Engine {
class Sprite;
}

namespace Zelkra {

/// How a chest looks, and how long it waits in a slot.
class RewardChestType final : public Engine::Asset {
public:
    static void Describe(Engine::Class<RewardChestType>& type);

    std::string Name() const { return m_Name.Value(); }

    int Value = 0; ///< Higher is better.
    Engine::Ref<Engine::Sprite> Icon;
    Engine::Ref<Engine::Sprite> OpenedGraphic;
    SerializableTimeSpan UnlockTime; ///< Zero for a chest that opens at once.

private:
    TextReference m_Name;
};

struct RewardChest {
    static void Describe(Engine::Class<RewardChest>& type);

    int Id = 0; ///< Saves hold it, so it never changes once shipped.
    Engine::Ref<RewardChestType> Type;
};

struct ChestArgs {
    RewardChest Chest;
    int SlotIndex = 0;
};

/// Shows one chest.
class MonoChest : public Engine::Component {
public:
    static void Describe(Engine::Class<MonoChest>& type);

    virtual void Init(RewardChest chest);
    void OnClick() { OnChestClick.Raise(); }
    void OnOpened();

    RewardChest Chest;
    bool Open = false;

    Engine::Event<> OnChestClick;
    Engine::Event<RewardChest> OnChestOpened;
};

} // namespace Zelkra
