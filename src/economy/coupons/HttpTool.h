#pragma once

#include "engine/Engine.h"
#include "platform/Http.h"

#include <deque>

namespace Zelkra {

struct HttpRequestData {
    std::string Url;
    Platform::FormFields PostData;
    /// With the body of the reply, whatever its status.
    std::function<void(const std::string&)> CompletedAction;
    /// In its place, if no reply came.
    std::function<void()> FailedAction;
};

/// Posts forms in the order in which they are queued. None waits for another's reply, and errors are logged.
class HttpTool final : public Engine::Object {
public:
    void QueuePostRequest(HttpRequestData request);

private:
    Engine::Task<> TryDequeueAsync();
    Engine::Task<> HttpPost(HttpRequestData request);

    std::deque<HttpRequestData> m_Requests;
};

} // namespace Zelkra
