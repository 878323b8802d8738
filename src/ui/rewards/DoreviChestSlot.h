#pragma once

#include "framework/assets/IdTables.h"
#include "framework/rewards/MonoChestSlot.h"
#include "ui/rewards/DoreviChest.h"

namespace Engine {
class Text;
}

namespace Dorevi {

/// A chest slot of the hub: its plate, its countdown, its price and its caption.
class DoreviChestSlot final : public Zelkra::MonoChestSlot {
public:
    static void Describe(Engine::Class<DoreviChestSlot>& type);

    void Fill(Zelkra::RewardChest chest, Engine::TimeSpan openTime) override;
    void Refresh(bool chestCanBeUnlocked) override;
    void SetUnlockPrice(Engine::Ref<Zelkra::GameCurrency> currency, int cost) override;
    /// Lets its chest drop in, as one that was just won.
    Engine::Task<> NewChestState();

    float ChangeStateAnimationsDuration = 0.25f; ///< In seconds.

private:
    void OnChangeState(Zelkra::ChestSlotState from, Zelkra::ChestSlotState to) override;
    void UpdateRemainingTime(Engine::TimeSpan remaining) override;
    void UpdateCost(int cost) override;
    void ChestCollected() override;

    DoreviChest& ChestView() const { return *Chest.As<DoreviChest>(); }
    void EmptyState();
    void LockedState();
    void ReadyForUnlockState();
    void UnlockingState();
    void UnlockedState();
    /// Sets the plate, the colours, the price and the chest's effects.
    void ShowProgress(Zelkra::ItemProgressState progress);
    void MoveChest(float height);
    void ScaleButton(float scale, float seconds);
    void DisplayOpenTime(Engine::TimeSpan openTime);
    void RefreshTexts();

    Engine::Task<> WaitAndDropChest();
    void SetChestDrop(bool enabled);

    Engine::Ref<Engine::Image> m_SlotBackground;
    Engine::Ref<Zelkra::ProgressStateBasedGraphic> m_SlotStateBased;
    Engine::Ref<Engine::SceneObject> m_EmptyInfo;
    Engine::Ref<Engine::Text> m_Remainig; ///< The whole wait, or what is left of it.
    Engine::Ref<Engine::Text> m_UnlockPriceTime;
    Engine::Ref<Engine::Image> m_SpeedUpCurrency;
    Engine::Ref<Engine::SceneObject> m_Button;
    Engine::Ref<Engine::Text> m_ButtonText;
    Engine::Ref<Engine::Image> m_ButtonImageToChange;
    Engine::Ref<Zelkra::ProgressStateBasedGraphic> m_ButtonStateBased;
    Engine::Color m_BrightText = Engine::Color::White();
    Engine::Color m_DarkText = Engine::Color::White(); ///< While the chest has not begun to unlock.
    Engine::Vector2 m_LockedOffset{};                  ///< The chest's height changes by its y while it is locked.
    Engine::Ref<Engine::SceneObject> m_DropAnimation;  ///< Its transform animators play for a new chest.
};

} // namespace Dorevi
