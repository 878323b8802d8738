#pragma once

#include "framework/core/Services.h"
#include "services/cloud/FirebaseRemote.h"

namespace Zelkra {
class IEventAggregator;
class IScreenManager;
struct ScreenChangeArgs;
} // namespace Zelkra

namespace Dorevi {

class IBattleProgressService;
class IDoreviConfiguration;
class IDoreviShopDataService;
class IGameSessionService;

/// The numbers are stored.
enum class EPromoState { NotPromoted = 0, Installing = 1, Rewarded = 2 };

struct LocalCrossPromoItemVo {
    static void Describe(Engine::Class<LocalCrossPromoItemVo>& type);

    std::string AppId;
    int Priority = 0; ///< Lower ones are offered first.
    int Impressions = 0;
    EPromoState State = EPromoState::NotPromoted;
};

struct LocalCrossPromoVo {
    static void Describe(Engine::Class<LocalCrossPromoVo>& type);

    std::vector<LocalCrossPromoItemVo> Items;
};

class ICrossPromoService : public virtual Zelkra::IService {
public:
    /// What may be offered now, if anything.
    virtual std::optional<ServerCrossPromoItemVo> GetValidPromoItem() const = 0;

    // The player's answers.
    virtual void PromoItemInstall(const ServerCrossPromoItemVo& item) = 0;
    virtual void PromoItemClose(const ServerCrossPromoItemVo& item) = 0;
};

/// The popup that offers one item, and hands the player's answer to the service.
class ICrossPromoView {
public:
    virtual ~ICrossPromoView() = default;

    virtual ICrossPromoView& SetService(Engine::Ref<ICrossPromoService> service) = 0;
    virtual ICrossPromoView& SetInfo(ServerCrossPromoItemVo item) = 0;
};

/// Offers the games that the remote configuration lists, after a fight and on leaving the shop, and pays the promised
/// reward once it finds one installed. What it has offered stays on the device.
class CrossPromoService final : public Engine::Object,
                                public virtual ICrossPromoService,
                                public virtual IInitializableContext,
                                public virtual Zelkra::IStarteable {
public:
    static constexpr const char* CROSS_PROMO_KEY = "crosspromo";

    /// `popup` is the class of view that it opens, an `ICrossPromoView`.
    explicit CrossPromoService(Engine::ClassRef popup) : m_Popup(popup) {}

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;

    std::optional<ServerCrossPromoItemVo> GetValidPromoItem() const override;
    void PromoItemInstall(const ServerCrossPromoItemVo& item) override;
    void PromoItemClose(const ServerCrossPromoItemVo& item) override;

private:
    /// Brings the local items in line with the remote ones.
    void PrepareData();
    void Save() const;
    const ServerCrossPromoItemVo* FindServerItem(const std::string& appId) const;
    LocalCrossPromoItemVo* FindLocalItem(const std::string& appId);
    bool IsForThisPlayer(const ServerCrossPromoItemVo& item) const;

    void ScreenChanged(const Zelkra::ScreenChangeArgs& change);
    Engine::Task<> TryShow();
    void CountImpression(const ServerCrossPromoItemVo& item, EPromoState state);
    void OnApplicationFocus();
    void PromoItemClaim(LocalCrossPromoItemVo& item);

    ServerCrossPromoVo m_Setup; ///< Without items if there is none, or it could not be fetched.
    LocalCrossPromoVo m_Local;
    int m_ShownThisRun = 0;
    Engine::Ref<Zelkra::IScreenManager> m_ScreenManager;
    Engine::ClassRef m_Popup;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IBattleProgressService> m_BattleProgress;
    Engine::Ref<IDoreviShopDataService> m_ShopData;
    Engine::Ref<IGameSessionService> m_GameSession;
    Engine::Ref<IDoreviConfiguration> m_Configuration;
};

} // namespace Dorevi
