#pragma once

#include <string>

/// What the game knows about the device that it runs on.
namespace Platform::Device {

/// The same for one data folder for as long as it keeps its file `device-id`, wherever the folder is copied or moved.
/// A new folder gets one at random; a folder that had a save before the file was kept gets what it was known by then,
/// which names the machine and the folder. Each folder counts as a device. Hash it before it is stored or sent.
std::string UniqueId();

/// The setting "Device.AdvertisingId". Empty, as it is by default, where the player allows none.
std::string AdvertisingId();

/// The language of the system's locale, from the first of LC_ALL, LC_MESSAGES and LANG that is set, as desktop
/// programs read them: "de_AT" for "de_AT.UTF-8", without the character set and the variant. Empty for the locale "C"
/// or "POSIX", and where none is set.
std::string Language();

/// Whether the file `installed-apps` in the data folder has a line with that identifier.
bool IsAppInstalled(std::string_view appId);

} // namespace Platform::Device
