/*
 * Sends real requests to a server on this machine and checks redirects, partial reads, form
 * encoding and the cases that count as no reply. The fixture sets up the server's pages before
 * each test and releases the slow one at the end.
 */
#include "platform/Http.h"

#include "platform/Settings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <future>

using namespace Engine;
using namespace Platform;

namespace {

class HttpTest : public Testing::EngineTest {
protected:
    HttpTest() {
        using httplib::Request, httplib::Response;
        m_Server->Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/page"); });
        m_Server->Get("/escape", [](const Request&, Response& reply) { reply.set_redirect("file:///etc/hostname"); });
        m_Server->Get("/page", [](const Request&, Response& reply) { reply.body = std::string(100'000, 'p'); });
        // Holds its reply until the fixture ends. The future is shared because the handler has to
        // be copyable and may be called more than once.
        m_Server->Get("/slow", [over = m_Over.get_future().share()](const Request&, Response&) { over.wait(); });
        m_Server->Post("/form", [](const Request& request, Response& reply) {
            reply.status = 403;
            reply.body = request.get_param_value("code") + "|" + request.get_param_value("a&b");
        });
        m_Address = m_Server.Address();
    }
    // Frees a handler still waiting in the slow page before the server, a member, is destroyed.
    ~HttpTest() override { m_Over.set_value(); }

    std::string m_Address;

private:
    // Declared before the server, so it is destroyed after it.
    std::promise<void> m_Over;
    Testing::LoopbackServer m_Server;
};

TEST_F(HttpTest, FollowsRedirectsAndCanStopEarly) {
    const HttpResponse whole = Await(Http::Get().Fetch(m_Address + "/moved"));
    EXPECT_TRUE(whole.Succeeded());
    EXPECT_EQ(whole.Body.size(), 100'000u);

    const HttpResponse start = Await(Http::Get().FetchStart(m_Address + "/page", 3));
    EXPECT_TRUE(start.Succeeded());
    EXPECT_EQ(start.Body, "ppp");
}

TEST_F(HttpTest, PostsEncodedFieldsAndReadsTheBodyOfAnErrorStatus) {
    // Unencoded, the & and = in these fields would split them into others.
    const HttpResponse reply = Await(Http::Get().PostForm(m_Address + "/form", {{"code", "1+1 & é=%"}, {"a&b", "c"}}));
    EXPECT_TRUE(reply.Answered());
    EXPECT_EQ(reply.Status, 403);
    EXPECT_EQ(reply.Body, "1+1 & é=%|c");
}

TEST_F(HttpTest, ReportsWhatGivesNoReply) {
    // Keeps the wait for the slow page short.
    Settings::Get().Override("Http.TimeoutSeconds", 0.2);
    for (const std::string& address :
         {std::string(), std::string("file:///etc/hostname"), m_Address + "/escape", m_Address + "/slow"}) {
        EXPECT_FALSE(Await(Http::Get().Fetch(address)).Answered()) << address;
    }
}

} // namespace
