#pragma once

#include "framework/components/labels/FillBar.h"
#include "framework/timers/Timers.h"

namespace Engine {
class Sprite;
}

namespace Dorevi {

class ILocalNotificationService;

/// The bar of a kill-count chest, with its claim button and the lock that follows a claim. The lock is stored under
/// the name of its object.
class ChestFillBar final : public Zelkra::FillBar {
public:
    static void Describe(Engine::Class<ChestFillBar>& type);

    /// Once the timers have started.
    void Initialize(IDoreviGameContext& context);
    void Setup(Engine::Ref<Engine::Sprite> chestIcon, int value);

    int ValueToFill() const { return m_ValueToFill; }
    /// Full, or locked.
    bool Filled() const { return Value() >= m_ValueToFill || Locked(); }
    const Engine::Ref<Engine::Image>& IconImage() const { return m_IconImage; }

    /// Lets icons fly in from there, if it can be seen, and counts when they arrive.
    void AddCount(int count, const Engine::Ref<Engine::Transform>& animateFrom);
    void AddCount(int count, bool animate);
    void CheckFill();
    void Reset();

    void Click() { OnClicked.Raise(); }
    /// The same as `Click` unless the chest can be claimed.
    void Claim();

    Engine::Event<Engine::Ref<Engine::Sprite>> OnClaimClicked;
    Engine::Event<> OnClicked;
    Engine::Event<> OnExpired;
    Engine::Event<> OnChestFilled;

private:
    bool Locked() const { return m_Timer && m_Timer->Running(); }
    void RemindOfExpiry();
    void ShowCountdown(Engine::Ref<Zelkra::ITimer> timer, Engine::TimeSpan remaining);
    void Unlock();

    Engine::Ref<Engine::SceneObject> m_ClaimButton;
    Engine::Ref<Engine::Image> m_IconImage;
    Engine::Ref<Engine::Image> m_FillerIconImage;
    Engine::Ref<Engine::Sprite> m_FillerIcon; ///< Stands for one kill.
    Engine::TimeSpan m_LockInterval;
    int m_ValueToFill = 1;

    std::shared_ptr<Zelkra::IManagedTimer> m_Timer;
    bool m_Calimed = false;
    Engine::Ref<ILocalNotificationService> m_LocalNotifications;
};

} // namespace Dorevi
