#pragma once

#include "economy/rewards/RewardAmounts.h"
#include "framework/rewards/RewardAmountService.h"

// One service for each kind of reward line. `IRewardAmountServiceFactory` finds the right one.

namespace Dorevi {

class IDoreviSpellCardService;
class IDoreviUnitCardService;
class IPlayerDorevi;

class CurrencyAmountRewardService final : public Zelkra::ScriptableRewardAmountService<CurrencyRewardAmount> {
    void ClaimTyped(const CurrencyRewardAmount& reward) override;
    std::shared_ptr<CurrencyRewardAmount> GenerateTyped(std::shared_ptr<CurrencyRewardAmount> amount) override;
};

class IUnitCardRewardAmountService : public virtual Zelkra::IService, public virtual Zelkra::IRewardAmountService {};

/// Draws an unlocked unit of the line's rarity and factions that can still be upgraded, or the nearest thing to it.
class UnitCardRewardAmountService final : public Zelkra::ScriptableRewardAmountService<UnitCardRewardAmount>,
                                          public virtual IUnitCardRewardAmountService,
                                          public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override;

private:
    void ClaimTyped(const UnitCardRewardAmount& reward) override;
    std::shared_ptr<UnitCardRewardAmount> GenerateTyped(std::shared_ptr<UnitCardRewardAmount> amount) override;

    Engine::Ref<IDoreviUnitCardService> m_UnitCardService;
};

class ISpellCardAmountRewardService : public virtual Zelkra::IService, public virtual Zelkra::IRewardAmountService {
public:
    /// Whether a spell of that rarity is unlocked.
    virtual bool HasCardToChose(Engine::Ref<Zelkra::GameCardRarity> rarity) const = 0;
};

/// Draws an unlocked spell of the line's rarity that can still be upgraded, or the nearest thing to it.
class SpellCardAmountRewardService final : public Zelkra::ScriptableRewardAmountService<SpellCardRewardAmount>,
                                           public virtual ISpellCardAmountRewardService,
                                           public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override;
    bool HasCardToChose(Engine::Ref<Zelkra::GameCardRarity> rarity) const override;

private:
    void ClaimTyped(const SpellCardRewardAmount& reward) override;
    std::shared_ptr<SpellCardRewardAmount> GenerateTyped(std::shared_ptr<SpellCardRewardAmount> amount) override;

    Engine::Ref<IDoreviSpellCardService> m_SpellCardService;
};

/// Draws a hero of the line's rarity, or any if none has it.
class HeroRewardService final : public Zelkra::ScriptableRewardAmountService<HeroRewardAmount>,
                                public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override;

private:
    void ClaimTyped(const HeroRewardAmount& reward) override;
    std::shared_ptr<HeroRewardAmount> GenerateTyped(std::shared_ptr<HeroRewardAmount> amount) override;

    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
};

/// Decides the kind of a plain card line, and has that kind's service draw a new one.
class CardRewardAmountService final : public Zelkra::ScriptableRewardAmountService<CardRewardAmount> {
public:
    static void Describe(Engine::Class<CardRewardAmountService>& type);

private:
    void ClaimTyped(const CardRewardAmount& reward) override;
    std::shared_ptr<CardRewardAmount> GenerateTyped(std::shared_ptr<CardRewardAmount> amount) override;
    CardRewardType ChooseKind(const CardRewardAmount& amount) const;

    Engine::Ref<SpellCardAmountRewardService> m_SellCardAmountService;
    Engine::Ref<UnitCardRewardAmountService> m_UnitCardAmountService;
    Engine::Ref<HeroRewardService> m_HeroRewardAmountService;
};

} // namespace Dorevi
