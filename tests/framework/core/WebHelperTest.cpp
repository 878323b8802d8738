/*
 * Asks a local server for pages whose status and content are chosen in the address, and checks
 * what the web helpers make of the replies. The test page puts a marker behind a given number of
 * dots. The reachability check looks for that marker, in an awaited and a direct form that must
 * agree. Downloads are tested for returning nothing on failure.
 */
#include "framework/core/helpers/WebHelper.h"
#include "framework/core/helpers/DownloadFileUtil.h"
#include "platform/Settings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace Engine;
using namespace Zelkra;

namespace {

class WebHelperTest : public Testing::EngineTest {
protected:
    WebHelperTest() {
        m_Server->Get("/page", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.get_param_value("status"));
            response.body = std::string(std::stoi(request.get_param_value("at")), '.') + "märk";
        });
        // The marker holds a letter of two bytes, so that counting bytes and counting characters
        // give different results.
        Platform::Settings::Get().Override("InternetCheck.Marker", "märk");
    }

    std::string Page(int status, int markerAt) {
        return m_Server.Address(Format("/page?status={0}&at={1}", status, markerAt));
    }

    Testing::LoopbackServer m_Server;
};

TEST_F(WebHelperTest, IsOnlineWhenAGoodReplyBeginsWithTheMarker) {
    const std::pair<std::string, bool> cases[] = {
        {Page(200, 0), true},  {Page(298, 76), true}, {Page(200, 77), false},         {Page(200, 5000), false},
        {Page(299, 0), false}, {Page(404, 0), false}, {"http://127.0.0.1:1/", false}, {"", true},
    };
    for (const auto& [address, online] : cases) {
        // Set anew for each case, so the check has to read the setting on every call.
        Platform::Settings::Get().Override("InternetCheck.Address", address);
        EXPECT_EQ(Await(WebHelper::CheckInternetReachabilityAsync()), online) << address;
        EXPECT_EQ(WebHelper::CheckInternetReachability(), online) << address;
    }
    // Five characters are asked for and four arrive, so the last place is filled with a zero
    // character.
    EXPECT_EQ(WebHelper::GetHtmlFromUri(Page(200, 0), 5), std::string("märk") + '\0');
}

TEST_F(WebHelperTest, ADownloadThatFailsGivesNothing) {
    const auto downloads = DownloadFileUtil::Instance();
    EXPECT_EQ(Await(downloads->Download(Page(200, 1))), ".märk");
    EXPECT_FALSE(Await(downloads->Download(Page(404, 1))));
    // The reply is good, but its content is no picture.
    EXPECT_FALSE(Await(downloads->DownloadTexture(Page(200, 1))));
}

} // namespace
