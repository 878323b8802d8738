/*
 * Runs HTTP requests through libcurl and returns either the reply or the reason why there is none.
 * Fetch, FetchStart and PostForm fill in a Request for Send, which checks the network and the
 * address and leaves the blocking transfer in Perform to a worker. FetchStartNow skips those
 * checks and calls Perform on its caller's thread. Completed gives each request the timeout and a
 * share in the abandon flag, through which Reset and the destructor stop transfers under way.
 */
#include "platform/Http.h"

#include "engine/Engine.h"
#include "engine/core/LateLibrary.h"
#include "platform/Settings.h"

#include <curl/curl.h>

using namespace Engine;

namespace Platform {

struct Http::Request {
    std::string Address;
    // If present, the request is a POST, even with an empty text.
    std::optional<std::string> Form;
    // If set, a body cut at this length is a success.
    std::optional<std::size_t> WantedBytes;
    long TimeoutMilliseconds = 0;
    std::shared_ptr<std::atomic<bool>> Abandoned;
};

namespace {

/// Loaded by the first request. By default there is none.
struct CurlLibrary : LateLibrary {
    CurlLibrary() : LateLibrary("libcurl.so.4") { curl_global_init(CURL_GLOBAL_DEFAULT); }

    ENGINE_LATE_FUNCTION(curl_easy_cleanup);
    ENGINE_LATE_FUNCTION(curl_easy_escape);
    ENGINE_LATE_FUNCTION(curl_easy_getinfo);
    ENGINE_LATE_FUNCTION(curl_easy_init);
    ENGINE_LATE_FUNCTION(curl_easy_perform);
    ENGINE_LATE_FUNCTION(curl_easy_setopt);
    ENGINE_LATE_FUNCTION(curl_easy_strerror);
    ENGINE_LATE_FUNCTION(curl_free);
    ENGINE_LATE_FUNCTION(curl_global_init);
};
constexpr auto Curl = Loaded<CurlLibrary>;

constexpr std::size_t LongestBody = 16 << 20;
constexpr long MostRedirects = 5;

struct Download {
    std::size_t Limit;
    std::string Body;
    bool WasCut = false;
};

// Taking fewer bytes than offered makes curl end the transfer with an error, which is how the
// limit is enforced. With a limit of 1000 and 900 bytes held, a block of 300 adds 100 and sets
// WasCut. The body never exceeds the limit, so the subtraction cannot wrap around.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& download = *static_cast<Download*>(target);
    const std::size_t taken = std::min(count, download.Limit - download.Body.size());
    download.Body.append(bytes, taken);
    download.WasCut = taken < count;
    return taken;
}

// Any result but 0 makes curl abort the transfer.
int StopIfAbandoned(void* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(abandoned)->load();
}

} // namespace

Http::~Http() {
    *m_Abandoned = true;
}

// Requests under way keep the old flag, now raised, while later ones share a new one. Lowering the
// old flag again could let abandoned transfers go on.
void Http::Reset() {
    *std::exchange(m_Abandoned, std::make_shared<std::atomic<bool>>(false)) = true;
}

Task<HttpResponse> Http::Fetch(std::string address) {
    return Send({.Address = std::move(address)});
}

Task<HttpResponse> Http::FetchStart(std::string address, std::size_t bytes) {
    return Send({.Address = std::move(address), .WantedBytes = bytes});
}

HttpResponse Http::FetchStartNow(std::string address, std::size_t bytes) {
    return Perform(Completed({.Address = std::move(address), .WantedBytes = bytes}));
}

Task<HttpResponse> Http::PostForm(std::string address, FormFields fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(Escape(name) + "=" + Escape(value));
    }
    return Send({.Address = std::move(address), .Form = Join(pairs, "&")});
}

std::string Http::Escape(std::string_view text) {
    // Given a length of 0, curl would measure the text with strlen, but a string_view need not end
    // in a zero byte.
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        Curl().curl_easy_escape(nullptr, text.data(), CountOf(text)), Curl().curl_free);
    if (!escaped) {
        throw ArgumentError("The text is too long for an address.");
    }
    return escaped.get();
}

Task<HttpResponse> Http::Send(Request request) {
    if (!co_await Reach()) {
        co_return HttpResponse{.NetworkError = "The network cannot be reached."};
    }
    if (request.Address.empty()) {
        co_return HttpResponse{.NetworkError = "No address is set."};
    }
    // The capture is evaluated before the worker starts, so Completed does not read the settings
    // or m_Abandoned there.
    co_return co_await RunOnWorker([request = Completed(std::move(request))] { return Perform(request); });
}

Http::Request Http::Completed(Request request) const {
    // To curl a timeout of 0 means none, so the least is 1: 2.5 seconds become 2500, and 0.0001
    // becomes 1 rather than 0.
    request.TimeoutMilliseconds = std::max(1, RoundToInt(Settings::Get().Number("Http.TimeoutSeconds") * 1000));
    request.Abandoned = m_Abandoned;
    return request;
}

HttpResponse Http::Perform(const Request& request) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> session(Curl().curl_easy_init(),
                                                                      Curl().curl_easy_cleanup);
    CURL* const curl = session.get();
    const auto set = std::bind_front(Curl().curl_easy_setopt, curl);
    Download download{request.WantedBytes.value_or(LongestBody)};
    set(CURLOPT_URL, request.Address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MostRedirects);
    set(CURLOPT_TIMEOUT_MS, request.TimeoutMilliseconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, &download);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &StopIfAbandoned);
    set(CURLOPT_XFERINFODATA, request.Abandoned.get());
    // curl does not copy the form, so the request must live until the transfer is over.
    if (request.Form) {
        set(CURLOPT_POSTFIELDS, request.Form->c_str());
    }

    const CURLcode outcome = Curl().curl_easy_perform(curl);
    // A cut body also ends in a curl error. If 100 bytes were wanted of a longer page, those 100
    // are returned with the status; a Fetch cut at LongestBody fails and loses its body.
    if (outcome != CURLE_OK && !(download.WasCut && request.WantedBytes)) {
        return {.NetworkError = download.WasCut ? "The reply is too long." : Curl().curl_easy_strerror(outcome)};
    }
    long status = 0;
    Curl().curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return {.Status = static_cast<int>(status), .Body = std::move(download.Body)};
}

} // namespace Platform
