#pragma once

#include "framework/core/Services.h"
#include "framework/shop/ShopProducts.h"

namespace Dorevi {

class IBattleProgressService;

struct RankGameCurrencyRewards : Zelkra::GameCurrencyRewards {
    static void Describe(Engine::Class<RankGameCurrencyRewards>& type);

    int Rank = 0;
};

/// A chest with currencies that follow the highest arena which the player has reached.
class ChestAndCurrencyRankedShopProduct final : public Zelkra::ChestAndCurrencyShopProduct,
                                                public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<ChestAndCurrencyRankedShopProduct>& type);

    void Initialize(IDoreviGameContext& context) override;
    const Zelkra::GameCurrencyRewards& Rewards() const override;
    /// A rank without an entry gets the first one up to rank 2, and the last from there on.
    const RankGameCurrencyRewards& GetRankRewards(int rank) const;

    void CheckContent(std::vector<std::string>& problems) const override;

    std::vector<RankGameCurrencyRewards> RankRewards;

private:
    Engine::Ref<IBattleProgressService> m_Progress;
};

} // namespace Dorevi
