/*
 * Sends form posts from a queue and reports each outcome to the request's callbacks. Every
 * QueuePostRequest starts its own loop over the shared queue, so a new post can go out while
 * earlier ones still wait.
 */
#include "economy/coupons/HttpTool.h"

using namespace Engine;

namespace Zelkra {

void HttpTool::QueuePostRequest(HttpRequestData request) {
    m_Requests.push_back(std::move(request));
    TryDequeueAsync();
}

Task<> HttpTool::TryDequeueAsync() {
    while (!m_Requests.empty()) {
        HttpRequestData request = std::move(m_Requests.front());
        // Removed before the wait, so that a loop started meanwhile cannot send the same request
        // again.
        m_Requests.pop_front();
        co_await HttpPost(std::move(request));
    }
}

Task<> HttpTool::HttpPost(HttpRequestData request) {
    const Platform::HttpResponse reply = co_await Platform::Http::Get().PostForm(request.Url, request.PostData);
    Catching("the end of a post", [&] {
        if (!reply.Answered()) {
            Console::Error("A post got no reply: " + reply.NetworkError);
            if (request.FailedAction) {
                request.FailedAction();
            }
        } else if (request.CompletedAction) {
            request.CompletedAction(reply.Body);
        }
    });
}

} // namespace Zelkra
