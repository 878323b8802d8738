#pragma once

#include "engine/Engine.h"

namespace Zelkra {
class ITimer;
}

/// The game's reminders on the platform: one channel for each `NotificationId`, and at most one reminder on each.
namespace Dorevi::NotificationsHelper {

/// Registers the channels.
bool Init();
/// For when the timer expires, in place of any earlier one of that id.
void SetNotification(int id, const Zelkra::ITimer& timer);
void SetNotification(int id, Engine::DateTime time);
void Cancel(int id);
/// All of them, also those of an earlier run.
void Cancel();

} // namespace Dorevi::NotificationsHelper
