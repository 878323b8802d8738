#pragma once

#include "engine/tasks/Task.h"

/// The forms without `Async` hold up the frame for the whole request.
namespace Zelkra::WebHelper {

/// The first `length` characters of a page, filled up with zero characters. Empty for any failure, and for a status
/// outside 200 to 298.
std::string GetHtmlFromUri(std::string resource, int length);
Engine::Task<std::string> GetHtmlFromUriAsync(std::string resource, int length);

/// Whether the page of the setting "InternetCheck.Address" has "InternetCheck.Marker" in its first 80 characters.
/// With no page to check, the game counts as online.
bool CheckInternetReachability();
Engine::Task<bool> CheckInternetReachabilityAsync();

} // namespace Zelkra::WebHelper
