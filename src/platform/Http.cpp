#include "platform/Http.h"

#include "engine/Engine.h"
#include "platform/Settings.h"

#include <curl/curl.h>

using namespace Engine;

namespace Platform {

struct Http::Request {
    std::string Address;
    std::optional<std::string> Form;
    std::optional<std::size_t> WantedBytes;
    long TimeoutMilliseconds = 0;
    std::shared_ptr<std::atomic<bool>> Abandoned;
};

namespace {

constexpr std::size_t LongestBody = 16 << 20;
constexpr long MostRedirects = 5;

struct Download {
    std::size_t Limit;
    std::string Body;
    bool WasCut = false;
};

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& download = *static_cast<Download*>(target);
    const std::size_t taken = std::min(count, download.Limit - download.Body.size());
    download.Body.append(bytes, taken);
    download.WasCut = taken < count;
    return taken;
}

int StopIfAbandoned(void* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(abandoned)->load();
}

} // namespace

Http::Http() {
    [[maybe_unused]] static const CURLcode s_Started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

Http::~Http() {
    *m_Abandoned = true;
}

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
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.data(), CountOf(text)),
                                                              &curl_free);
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
    co_return co_await RunOnWorker([request = Completed(std::move(request))] { return Perform(request); });
}

Http::Request Http::Completed(Request request) const {
    request.TimeoutMilliseconds = std::max(1, RoundToInt(Settings::Get().Number("Http.TimeoutSeconds") * 1000));
    request.Abandoned = m_Abandoned;
    return request;
}

HttpResponse Http::Perform(const Request& request) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> session(curl_easy_init(), &curl_easy_cleanup);
    CURL* const curl = session.get();
    Download download{request.WantedBytes.value_or(LongestBody)};
    curl_easy_setopt(curl, CURLOPT_URL, request.Address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.TimeoutMilliseconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &StopIfAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, request.Abandoned.get());
    if (request.Form) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.Form->c_str());
    }

    const CURLcode outcome = curl_easy_perform(curl);
    if (outcome != CURLE_OK && !(download.WasCut && request.WantedBytes)) {
        return {.NetworkError = download.WasCut ? "The reply is too long." : curl_easy_strerror(outcome)};
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return {.Status = static_cast<int>(status), .Body = std::move(download.Body)};
}

} // namespace Platform
