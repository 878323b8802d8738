#pragma once

#include "profile/opponents/IOpponentGeneratorService.h"
#include "profile/opponents/OpponentGenerators.h"
#include "profile/opponents/OpponentPresets.h"

namespace Dorevi {

class ArenaRankConfiguration;
class DoreviCardUnitService;
class HeroConfigurations;
class IBattleProgressService;
class ICardUnlockingService;
class IPlayerArmy;
class IPlayerDetails;
class IPlayerDorevi;
class IPlayerSpellBook;

/// Makes the computer's side of a fight, and scores armies for everyone.
///
/// In the arena, an opponent's army follows either the player's trophies along the power curve, or a preset that is
/// scaled to the player's own army. Heroes and spells come from the presets in both cases.
class OponentsChoserFactory final : public Engine::Asset,
                                    public virtual IOpponentGeneratorService,
                                    public virtual IPowerCalculatorService,
                                    public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<OponentsChoserFactory>& type);

    void Initialize(IDoreviGameContext& context) override;

    GeneratedOponent GetMeOpponent() override;
    GeneratedOponent CreateArmyOpponent(const BattleSetup& battleSetup, const HeroSetup& heroSetup) override;

    float ComputeUnitScore(const IUnitTemplate& unit, int level) const override {
        return m_Scores->ComputeUnitScore(unit, level);
    }
    float ComputeHeroArmyScore(const IPlayerHero& hero) const override { return m_Scores->ComputeHeroArmyScore(hero); }
    float ComputeHeroSpellBookScore(const IPlayerHero& hero) const override {
        return m_Scores->ComputeHeroSpellBookScore(hero);
    }

private:
    int PresetIndex() const;
    const std::vector<Engine::Ref<Hero>>& HeroesOf(const RankOponentsPreset& preset) const;
    /// The player's hero's, and one more or less on a streak.
    int GetLevel() const;
    std::shared_ptr<UnitCardArmy> ToArmy(const std::vector<UnitSlotSetup>& slots) const;

    GeneratedOponent FromPowerCurve(const RankOponentsPreset& preset) const;

    GeneratedOponent FromPreset(int presetIndex) const;
    /// By how much the opponent's power may differ from the player's: (lowest, highest).
    Engine::Vector2 GetTolerance() const;
    /// The first that holds the preset, or else one that changes nothing.
    ArmyPowerModificator ModificatorOf(int presetIndex) const;
    int PresetArmyScoreMin(int presetIndex) const;
    int ArmyScorePresetMax(int presetIndex) const;
    float TargetPower(int presetIndex) const;
    void FillArmy(CardsPlayerHero& hero, const OponentArmyPreset& shape, float power) const;
    void FillSpellbook(CardsPlayerHero& hero, const OponentSpellbookPreset& spells) const;

    bool m_NewSystemGeneration = true; ///< The power curve, rather than the presets.
    Engine::Ref<DoreviCardUnitService> m_CardService;
    Engine::Ref<ArenaRankConfiguration> m_ArenaProgressConfig;
    Engine::Ref<ArmyGeneratorSetup> m_GenerationSetup;
    Engine::Ref<HeroConfigurations> m_HeroConfig;
    bool m_RandomPower = false; ///< Draws a preset army's power from its range, whatever the player's.
    Engine::Ref<HeroColection> m_DefaultDorevi;
    std::vector<RankOponentsPreset> m_RankOponents;
    std::vector<ArmyPowerModificator> m_Modificators;

    std::unique_ptr<IOpponentHeroGenerator> m_HereoGenerator;
    std::unique_ptr<IOpponentArmyGenerator> m_ArmyGenerator;
    std::unique_ptr<IOpponentSpellBookGenerator> m_SpellBookGenerator;
    std::shared_ptr<CardPowerScores> m_Scores;

    Engine::Ref<IPlayerDetails> m_PlayerDetails;
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<IPlayerArmy> m_PlayerArmy;
    Engine::Ref<IPlayerSpellBook> m_PlayerSpellBook;
    Engine::Ref<IBattleProgressService> m_PlayerProgress;
    Engine::Ref<ICardUnlockingService> m_CardUnlocking;
};

} // namespace Dorevi
