#pragma once

#include "framework/core/Services.h"

namespace Zelkra {
class HttpTool;
class IEventAggregator;
class RewardAmount;
} // namespace Zelkra

namespace Dorevi {

class CurrencySettings;

class IUserGiftsService : public virtual Zelkra::IService {
public:
    /// Tells `onComplete` once whether the coupon was accepted; its gifts come as a `RewardsAcquiredEvent`.
    /// An empty code is ignored.
    virtual void ActivateCoupon(const std::string& code, std::function<void(bool)> onComplete) = 0;
};

struct UserGiftsSettings {
    /// From the settings "Coupon.Address" and "Coupon.Key".
    static UserGiftsSettings OfInstallation();

    std::string Url; ///< The code is appended to it. Without one, every code is refused.
    std::string DecryptKey;
};

/// Redeems coupons at the coupon server.
class UserGiftsService final : public Engine::Object,
                               public virtual IUserGiftsService,
                               public virtual IInitializableContext {
public:
    explicit UserGiftsService(UserGiftsSettings settings);

    void Initialize(IDoreviGameContext& context) override;
    void ActivateCoupon(const std::string& code, std::function<void(bool)> onComplete) override;

    /// The gifts of a reply of the coupon server, enciphered with `key`: its entries up to the first that the game
    /// cannot read. None for a refused coupon, one that offers less than nothing or more than the maximum, or a reply
    /// that cannot be read.
    static std::optional<std::vector<std::shared_ptr<Zelkra::RewardAmount>>>
    ReadReply(const std::string& reply, const std::string& key, const CurrencySettings& currencies);

private:
    /// Announces the gifts of an accepted coupon.
    bool DecodeResponse(const std::string& reply);

    UserGiftsSettings m_Settings;
    std::shared_ptr<Zelkra::HttpTool> m_Http;
    Engine::Ref<CurrencySettings> m_Currencies;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

} // namespace Dorevi
