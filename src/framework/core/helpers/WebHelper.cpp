/*
 * Fetches the opening characters of a web page and searches them for a marker to tell whether the
 * internet can be reached. The blocking and the awaited forms share the same helpers, so they
 * differ only in how they wait for the response.
 */
#include "framework/core/helpers/WebHelper.h"

#include "engine/Engine.h"
#include "platform/Http.h"
#include "platform/Settings.h"

using namespace Engine;
using namespace Platform;

namespace Zelkra::WebHelper {

namespace {

constexpr int CheckedCharacters = 80;
// A code point takes up to four bytes in UTF-8, so a request for 80 characters asks for 320 bytes.
constexpr std::size_t MostBytesPerCharacter = 4;

std::string FirstCharacters(const HttpResponse& response, int length) {
    if (response.Status < 200 || response.Status > 298) {
        return "";
    }
    std::u32string characters = ToCodePoints(response.Body);
    characters.resize(length);
    return FromCodePoints(characters);
}

std::string CheckedPage() {
    return Settings::Get().Text("InternetCheck.Address");
}

bool HasMarker(std::string_view page) {
    // A failed request arrives here as an empty page and so counts as offline.
    return !page.empty() && page.find(Settings::Get().Text("InternetCheck.Marker")) != std::string_view::npos;
}

} // namespace

std::string GetHtmlFromUri(std::string resource, int length) {
    return FirstCharacters(Http::Get().FetchStartNow(std::move(resource), length * MostBytesPerCharacter), length);
}

Task<std::string> GetHtmlFromUriAsync(std::string resource, int length) {
    co_return FirstCharacters(co_await Http::Get().FetchStart(resource, length * MostBytesPerCharacter), length);
}

bool CheckInternetReachability() {
    const std::string address = CheckedPage();
    return address.empty() || HasMarker(GetHtmlFromUri(address, CheckedCharacters));
}

Task<bool> CheckInternetReachabilityAsync() {
    const std::string address = CheckedPage();
    if (address.empty()) {
        co_return true;
    }
    co_return HasMarker(co_await GetHtmlFromUriAsync(address, CheckedCharacters));
}

} // namespace Zelkra::WebHelper
