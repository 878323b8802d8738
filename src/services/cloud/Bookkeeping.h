#pragma once

#include "services/cloud/signin/ISignInService.h"

#include <cstdint>
#include <string>

/// What the save store notes about itself in the local store. None of it is mirrored, and none is ever imported.
namespace Dorevi::Bookkeeping {

constexpr auto DataIdPrefName = "firebaseDataId_gvMygD";
constexpr auto DeviceIdPrefName = "firebaseDeviceId_gvMygD";
constexpr auto DataCounterPrefName = "firebaseDataCounter_gvMygD";
constexpr auto SignInType = "frbSignInSrv_gvMygD";
constexpr auto SystemSignInLinked = "_appleSignInLinked__gvMygD";

// What a profile reset leaves for the next start.
constexpr auto ForceClearFlag = "frbClrFlag_gvMygD";
constexpr auto ForceClearCounter = "frbClrCounter_gvMygD";
constexpr auto ForceClearSignedIn = "frbClrSignedIn_gvMygD";
/// Set while the counter that this folder had is unknown, as after its entry was found damaged.
constexpr auto CounterLost = "frbCntLost_gvMygD";

bool IsOwnKey(const std::string& key);

/// The salted hash of a device's or an account's identifier: 32 lowercase hexadecimal digits.
std::string GetMd5(std::string_view identifier);
std::string DeviceId();
/// The path of the player's cloud record: the linked account's id, or else the device's.
std::string DataId();
/// An empty one goes back to the device's.
void SetDataId(std::string id);

/// The provider of the linked account.
SignInServiceType CurrentSignInServiceType();
void SetCurrentSignInServiceType(SignInServiceType type);

/// Steps with every save, and so tells which of two profiles is the newer.
std::int64_t DataCounter();
/// It is stored as a float, and stops at the last number that one can count to.
void SetDataCounter(std::int64_t counter);
/// Whether the counter is not known to be this folder's own since its entry was found damaged. Until the player has
/// chosen between the two, a record of a higher counter is not taken to be newer than what the folder holds.
bool IsCounterLost();
void SetCounterLost(bool lost);

} // namespace Dorevi::Bookkeeping
