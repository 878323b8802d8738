#pragma once

#include <string>

/// What the game knows about the device that it runs on.
namespace Platform::Device {

/// The same for one data folder on one machine, also after the folder was emptied. Each folder counts as a device.
/// It names the machine and the folder, so hash it before it is stored or sent.
std::string UniqueId();

/// The setting "Device.AdvertisingId". Empty, as it is by default, where the player allows none.
std::string AdvertisingId();

/// Whether the file `installed-apps` in the data folder has a line with that identifier.
bool IsAppInstalled(std::string_view appId);

} // namespace Platform::Device
