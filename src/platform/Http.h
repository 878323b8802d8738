#pragma once

#include "platform/RemoteService.h"

#include <atomic>

namespace Platform {

struct HttpResponse {
    int Status = 0; ///< 0 if no reply came.
    std::string Body;
    std::string NetworkError; ///< Why no reply came; empty if one did, whatever its status.

    bool Answered() const { return NetworkError.empty(); }
    /// Whether a reply came with a status from 200 to 299.
    bool Succeeded() const { return Answered() && Status >= 200 && Status < 300; }
};

/// Names and values, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Requests over HTTP and HTTPS. They follow redirects, give up after the setting "Http.TimeoutSeconds", and report
/// every failure in the response. An empty address fails without opening a connection.
///
///     const HttpResponse reply = co_await Http::Get().Fetch(Settings::Get().Text("Toll.Address"));
class Http final : public RemoteService {
public:
    ~Http() override;
    static Http& Get() { return Engine::Runtime::Get<Http>(); }

    /// A GET. A body of more than 16 MB is a failure.
    Engine::Task<HttpResponse> Fetch(std::string address);
    /// A GET that stops reading after that many bytes.
    Engine::Task<HttpResponse> FetchStart(std::string address, std::size_t bytes);
    /// The same, holding up the frame until it is over.
    HttpResponse FetchStartNow(std::string address, std::size_t bytes);
    /// A POST of the fields, percent-encoded.
    Engine::Task<HttpResponse> PostForm(std::string address, FormFields fields);

    /// Percent-encodes all but letters, digits and "-._~", for a value in a query.
    static std::string Escape(std::string_view text);

    void Reset() override;

private:
    struct Request;

    Engine::Task<HttpResponse> Send(Request request);
    /// With the settings that every request has.
    Request Completed(Request request) const;
    static HttpResponse Perform(const Request& request);

    /// Shared with the requests under way, so that quitting need not wait for them.
    std::shared_ptr<std::atomic<bool>> m_Abandoned = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Platform
