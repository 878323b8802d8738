#include "economy/coupons/UserGiftsService.h"

#include "economy/RewardEvents.h"
#include "economy/coupons/EasyCrypt.h"
#include "economy/coupons/HttpTool.h"
#include "economy/rewards/RewardAmounts.h"
#include "engine/data/Json.h"
#include "platform/Settings.h"
#include "profile/progress/ScriptableConfiguration.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

struct CouponResultTypeVo {
    static void Describe(Class<CouponResultTypeVo>& type) {
        type.Field("type", &CouponResultTypeVo::Type).Field("value", &CouponResultTypeVo::Amount);
    }

    std::string Type;
    std::string Amount;
};

struct CouponVo {
    static void Describe(Class<CouponVo>& type) {
        type.Field("status", &CouponVo::Status).Field("result", &CouponVo::Result);
    }

    std::string Status;
    std::vector<CouponResultTypeVo> Result;
};

/// A kind of gift that a reply may name, and the setting that caps one entry of it.
struct GiftKind {
    std::string_view Type;
    const char* MaximumSetting;
    Ref<GameCurrency> CurrencySettings::* Currency;
};

constexpr GiftKind GiftKinds[] = {{"addGold", "Coupon.MaxGold", &CurrencySettings::Gold},
                                  {"addGems", "Coupon.MaxGems", &CurrencySettings::Gems}};

/// Whether the text is a whole number as the server writes one: digits, after a minus sign for less than 0.
bool IsWhole(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// The entries in order, up to the first that names a kind that the game does not know or an amount that is no whole
/// number: the entries before it are given, and it and those after it are not read. None at all when an entry that is
/// read gives less than nothing, or when the entries of one kind together come to more than that kind's maximum: the
/// server is not trusted to be right about the others either.
std::optional<RewardList> GiftsOf(const CouponVo& coupon, const CurrencySettings& currencies) {
    RewardList gifts;
    std::int64_t given[std::size(GiftKinds)] = {};
    for (const auto& [type, text] : coupon.Result) {
        const auto kind = std::ranges::find(GiftKinds, type, &GiftKind::Type);
        if (kind == std::end(GiftKinds) || !IsWhole(text)) {
            Console::Warning(Format("A coupon's reply offers {0} \"{1}\", which the game cannot read. It gives what "
                                    "came before, and nothing that follows.",
                                    type, text));
            break;
        }
        // A number too long for 64 bits is more than any maximum, or less than 0.
        const std::optional<std::int64_t> amount = ParseInt64(text);
        const auto index = static_cast<std::size_t>(kind - std::begin(GiftKinds));
        if (!amount || *amount < 0 ||
            *amount > std::min<double>(Platform::Settings::Get().Number(kind->MaximumSetting), INT32_MAX) -
                          static_cast<double>(given[index])) {
            Console::Warning(
                Format("A coupon's reply offers {0} \"{1}\", which no coupon may give. It is refused.", type, text));
            return std::nullopt;
        }
        given[index] += *amount;
        gifts.push_back(CurrencyRewardAmount::Create(currencies.*kind->Currency, static_cast<int>(*amount)));
    }
    return gifts;
}

} // namespace

UserGiftsSettings UserGiftsSettings::OfInstallation() {
    const auto& settings = Platform::Settings::Get();
    return {.Url = settings.Text("Coupon.Address"), .DecryptKey = settings.Text("Coupon.Key")};
}

UserGiftsService::UserGiftsService(UserGiftsSettings settings)
    : m_Settings(std::move(settings)), m_Http(std::make_shared<HttpTool>()) {
    // With neither, the installation simply has no coupons.
    if (m_Settings.Url.empty() != m_Settings.DecryptKey.empty()) {
        Console::Error("INVALID UserGiftsSettings");
    }
}

void UserGiftsService::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    m_Currencies = context.ServiceLocator().Require<IDoreviConfiguration>()->Currencies();
}

void UserGiftsService::ActivateCoupon(const std::string& code, std::function<void(bool)> onComplete) {
    if (code.empty()) {
        return;
    }
    if (m_Settings.Url.empty()) {
        onComplete(false);
        return;
    }
    m_Http->QueuePostRequest(
        {.Url = m_Settings.Url + Platform::Http::Escape(code),
         .PostData = {{"k", code}},
         .CompletedAction = Guarded(this, [=, this](const std::string& reply) { onComplete(DecodeResponse(reply)); }),
         .FailedAction = [onComplete] { onComplete(false); }});
}

std::optional<RewardList> UserGiftsService::ReadReply(const std::string& reply, const std::string& key,
                                                      const CurrencySettings& currencies) {
    CouponVo coupon;
    Catching("the reply to a coupon", [&] { coupon = Json::Read<CouponVo>(EasyCrypt::Decrypt(reply, key)); });
    if (coupon.Status != "success") {
        return std::nullopt;
    }
    return GiftsOf(coupon, currencies);
}

bool UserGiftsService::DecodeResponse(const std::string& reply) {
    std::optional<RewardList> gifts = ReadReply(reply, m_Settings.DecryptKey, *m_Currencies);
    if (!gifts) {
        return false;
    }
    if (!gifts->empty()) {
        m_EventAggregator->Trigger(RewardsAcquiredEvent{
            .Rewards = std::move(*gifts), .Source = RewardSource::Shop, .SourceName = "Player_Gift"});
    }
    return true;
}

} // namespace Dorevi
