#pragma once

#include "framework/core/Services.h"
#include "profile/cards/UnOwnedDoreviCard.h"

namespace Dorevi {

class ICardUnlockingService;
class IPlayerDorevi;

class IHeroCardsService : public virtual Zelkra::IService {
public:
    /// The heroes that are missing from the roster, by faction and then by rarity.
    virtual std::vector<UnOwnedDoreviCard> GetUnOwnedCards(const IPlayerDorevi& playerDorevi) const = 0;
};

class HeroCardsService final : public Engine::Asset,
                               public virtual IHeroCardsService,
                               public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override;
    std::vector<UnOwnedDoreviCard> GetUnOwnedCards(const IPlayerDorevi& playerDorevi) const override;

private:
    Engine::Ref<ICardUnlockingService> m_CardUnlocking;
};

} // namespace Dorevi
