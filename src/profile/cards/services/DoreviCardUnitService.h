#pragma once

#include "profile/cards/UnitDefinition.h"
#include "profile/cards/services/IDoreviCardService.h"

namespace Dorevi {

class UnitAttackTypeFactory;
class UnitDefenseTypeFactory;

class IDoreviUnitCardService : public virtual IDoreviCardService<DoreviUnitCard> {
public:
    /// For `RefreshUnitTemplate`.
    static constexpr int OwnLevel = -1;

    /// A new one each time. Throws for an unknown card, and below level 1.
    virtual std::shared_ptr<DoreviUnitTemplate> GetUnitTemplate(int cardId, int level) const = 0;
    /// At the player's level of the card, which is 1 while it is not owned.
    virtual std::shared_ptr<DoreviUnitTemplate> GetPlayerUnitTemplate(int cardId) const = 0;
    /// Gives it a fresh attack and defence, those of that level. Templates without a card stay as they are.
    virtual void RefreshUnitTemplate(const std::shared_ptr<IUnitTemplate>& unit, int level = OwnLevel) const = 0;
};

class DoreviCardUnitService final : public Engine::Asset,
                                    public virtual IDoreviUnitCardService,
                                    public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<DoreviCardUnitService>& type);

    void Initialize(IDoreviGameContext& context) override;
    void CheckContent(std::vector<std::string>& problems) const override;

    std::shared_ptr<DoreviUnitTemplate> GetUnitTemplate(int cardId, int level) const override;
    std::shared_ptr<DoreviUnitTemplate> GetPlayerUnitTemplate(int cardId) const override;
    void RefreshUnitTemplate(const std::shared_ptr<IUnitTemplate>& unit, int level = OwnLevel) const override;
    /// Every unit at level 1.
    std::vector<std::shared_ptr<DoreviUnitTemplate>> GetUnitTemplates() const;

private:
    IUnitCardsPlayerDatabase& Store() const override { return *m_PlayerCardsDatabase; }
    const IUnitCardsRepositoryService& Repository() const override { return *m_CardRepository; }

    Engine::Ref<UnitAttackTypeFactory> m_AttackFactory;
    Engine::Ref<UnitDefenseTypeFactory> m_DefenseTypeFactory;
    Zelkra::ScriptableAssetsCollection m_Units;
    Engine::OrderedMap<int, Engine::Ref<UnitDefinition>> m_UnitsById;
    Engine::Ref<IUnitCardsPlayerDatabase> m_PlayerCardsDatabase;
    Engine::Ref<IUnitCardsRepositoryService> m_CardRepository;
};

} // namespace Dorevi
