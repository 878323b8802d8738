#pragma once

#include <string>

/// What the game knows about the device that it runs on.
namespace Platform::Device {

/// The same for one data folder on one machine, also after the folder was emptied. Each folder counts as a device.
/// It names the machine and the folder, so hash it before it is stored or sent.
std::string UniqueId();

} // namespace Platform::Device
