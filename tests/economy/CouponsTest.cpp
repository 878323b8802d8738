/*
 * Redeems a coupon through the real service against an HTTP server on the loopback address. Serve
 * or ServeNever sets up a reply and gives its address, and Redeem sends the code there and
 * collects the answers. Grants are observed as RewardsAcquiredEvent and failures as logged errors.
 * The cipher is also checked alone, against a fixed text.
 */
#include "economy/RewardEvents.h"
#include "economy/coupons/EasyCrypt.h"
#include "economy/coupons/UserGiftsService.h"
#include "economy/rewards/RewardAmounts.h"
#include "framework/currencies/GameCurrency.h"
#include "platform/Settings.h"
#include "support/CouponReplies.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <future>

using namespace Engine;
using namespace Dorevi;

namespace {

constexpr auto Key = "open sesame";

class CouponsTest : public Testing::GameTest {
protected:
    // Wakes the handler of ServeNever, which would otherwise still be waiting when the server is
    // destroyed. This body runs before any member goes.
    ~CouponsTest() override { m_Over.set_value(); }

    /// Gives the address of a new path that replies so.
    std::string Serve(std::string reply) {
        // A path of its own for each reply lets one test serve several without replacing a
        // handler.
        const std::string path = "/reply" + ToText(m_Paths++);
        // The reply is captured by value because the handler runs after Serve has returned.
        m_Server->Post(path, [reply](const httplib::Request& request, httplib::Response& response) {
            // The code has to arrive whole in both parameters. If escaping damaged it, the body
            // stays empty and the test sees a refusal.
            if (request.get_param_value("code") == Code && request.get_param_value("k") == Code) {
                response.body = reply;
            }
        });
        return m_Server.Address(path + "?code=");
    }
    std::string ServeNever() {
        // A promise gives its future only once, so a test may call this only once.
        m_Server->Post("/slow", [over = m_Over.get_future().share()](const auto&, auto&) { over.wait(); });
        return m_Server.Address("/slow?code=");
    }
    /// Every answer that one activation gives.
    std::vector<bool> Redeem(std::string address) {
        const auto service = std::make_shared<UserGiftsService>(UserGiftsSettings{std::move(address), Key});
        service->Initialize(*IDoreviGameContext::Instance());
        std::vector<bool> answers;
        service->ActivateCoupon(Code, [&](bool valid) { answers.push_back(valid); });
        EXPECT_TRUE(RunUntil([&] { return !answers.empty(); }));
        // Runs on after the first answer so that a second one would be caught. The tests compare
        // with a list of exactly one.
        Step(5);
        return answers;
    }

    // Space, ampersand, hash, slash and a letter outside ASCII would each change the query if they
    // were not escaped.
    static constexpr auto Code = "a b&c#d/ü";

private:
    // Declared before the server so that it is destroyed after it, since a handler may still be
    // waiting on it.
    std::promise<void> m_Over;
    Testing::LoopbackServer m_Server;
    int m_Paths = 0;
};

TEST_F(CouponsTest, TheCipherReadsWhatTheServerWrites) {
    // The text below is tied to this alphabet and to Key. Encrypt is not used here, so a change
    // made to both directions alike would still be noticed.
    Platform::Settings::Get().Override("Coupon.Alphabet",
                                       "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-._~");
    EXPECT_EQ(EasyCrypt::Decrypt("0.1V2s3Q3D4U514s695_6a7A7l8D9a9Q9.AVA~BbCuDRE0DtET1I1z2W363Z475S5-6Z"
                                 "6L6z7a888d9FATAKBaCBC1CZDqDlEz171i2K2u453_5D5o5l6C7X837w9C9k9bA5c78f"
                                 "33a3caef2b3d815bce31a7aa79c66f722f0e09e1a778ce3a4812aa3035671G2U575F",
                                 Key),
              "Grüß");
}

TEST_F(CouponsTest, AReplyGivesTheEntriesBeforeOneItCannotReadAndNothingWhenOneIsOutOfBounds) {
    Platform::Settings::Get().Override("Coupon.MaxGold", Testing::CouponMaxGold);
    Platform::Settings::Get().Override("Coupon.MaxGems", Testing::CouponMaxGems);
    for (const auto& [entries, accepted, expected] : Testing::CouponReplies()) {
        // Asked for again in each case, because the size check below expects one event at most per
        // reply.
        const auto& heard = Heard<RewardsAcquiredEvent>();
        const std::string reply = R"({"status": "success", "key": "x", "result": [)" + entries + "]}";
        EXPECT_EQ(Redeem(Serve(EasyCrypt::Encrypt(reply, Key))), std::vector{accepted}) << entries;

        // A reply that grants nothing must raise no event at all, not one with an empty list.
        ASSERT_EQ(heard.size(), expected.empty() ? 0u : 1u) << entries;
        if (!heard.empty()) {
            EXPECT_EQ(std::tuple(heard[0].Source, heard[0].SourceId, heard[0].SourceName),
                      std::tuple(RewardSource::Shop, 0, "Player_Gift"))
                << entries;
        }
        std::vector<std::pair<std::string, int>> gifts;
        for (const auto& gift : heard.empty() ? Zelkra::RewardList() : heard[0].Rewards) {
            // The cast to a reference throws if the reward is of another kind, which fails the
            // test. The order of the gifts is compared too.
            const auto& line = dynamic_cast<const CurrencyRewardAmount&>(*gift);
            gifts.emplace_back(line.Currency->AssetName(), line.Amount);
        }
        EXPECT_EQ(gifts, expected) << entries;
    }
}

TEST_F(CouponsTest, RefusalsGarbageAndSilenceFailOnceAndGrantNothing) {
    const auto& heard = Heard<RewardsAcquiredEvent>();
    // This fragment closes the object, so the text put before it has to open it and supply the
    // status.
    const std::string gift = R"("result": [{"type": "addGold", "value": "500"}]})";
    // A readable reply with a gift in it still grants nothing unless its status is success.
    EXPECT_EQ(Redeem(Serve(EasyCrypt::Encrypt(R"({"status": "failed", )" + gift, Key))), std::vector{false});

    const std::string accepted = R"({"status": "success", )" + gift;
    const std::string good = EasyCrypt::Encrypt(accepted, Key);
    // Expects a single refusal and a single logged error. TakeErrors has to run each time so that
    // the next case counts only its own.
    const auto failsAndLogs = [&](const std::string& address, const char* what) {
        EXPECT_EQ(Redeem(address), std::vector{false}) << what;
        EXPECT_EQ(TakeErrors().size(), 1u) << what;
    };
    failsAndLogs(Serve(accepted), "not encrypted");
    // 194 is an even number, so this case differs from the one of odd length.
    failsAndLogs(Serve(good.substr(0, 194)), "short");
    failsAndLogs(Serve(good + "q"), "odd length");
    failsAndLogs(Serve(good + "!!"), "outside the alphabet");
    failsAndLogs(Serve(good + "qq"), "altered");
    failsAndLogs(Serve(EasyCrypt::Encrypt(accepted, "another key")), "wrong key");
    failsAndLogs(Serve(EasyCrypt::Encrypt("<html>", Key)), "no record");
    // Nothing is expected to listen on port 1, so the connection itself fails.
    failsAndLogs("http://127.0.0.1:1/", "absent");
    // Shortened just for the last case, whose handler gives no reply before the fixture is
    // destroyed.
    Platform::Settings::Get().Override("Http.TimeoutSeconds", 0.2);
    failsAndLogs(ServeNever(), "slow");
    EXPECT_TRUE(heard.empty());
}

} // namespace
