// The coupon server's reply, read as the game reads it once a code has been sent. A first byte that is even takes the
// rest as the reply itself; an odd one as the deciphered reply, which is first enciphered as the server would.
#include "economy/coupons/EasyCrypt.h"
#include "economy/coupons/UserGiftsService.h"
#include "framework/rewards/RewardAmount.h"
#include "fuzz/Fuzzing.h"
#include "profile/progress/ScriptableConfiguration.h"

using namespace Engine;
using namespace Dorevi;

namespace {

constexpr std::string_view Key = "a coupon server's key";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Ref<CurrencySettings> currencies = Content::All<ScriptableConfiguration>().at(0)->Currencies();
    const auto [choice, input] = Fuzzing::Split(data, size);
    std::string reply;
    if (choice % 2 == 0) {
        reply = input;
    } else {
        try {
            reply = EasyCrypt::Encrypt(input, Key);
        } catch (const ArgumentError&) {
            return -1; // The server enciphers no such text.
        }
    }
    (void)UserGiftsService::ReadReply(reply, std::string(Key), *currencies);
    return 0;
}
