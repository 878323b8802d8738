#pragma once

#include "framework/core/Services.h"
#include "framework/persistence/MigrationMonoPersistentObject.h"

namespace Zelkra {
class IEventAggregator;
class RewardChestType;
} // namespace Zelkra

namespace Dorevi {

class ChestFillBar;
class DoreviRewardChest;
class IBattleProgressService;
class IDoreviRewardService;
class IRewardChestService;
class ITooltipService;
class RewardInfoPanel;
struct AfterFightResultEvent;

struct ChestData {
    static void Describe(Engine::Class<ChestData>& type);

    int Value = 0; ///< Enemy stacks wiped out.
};

/// A chest on the hub that fills with the enemy stacks which the player wipes out. The hub initialises and starts it.
class FillerChest : public MigrationMonoPersistentObject<ChestData>,
                    public virtual IInitializableContext,
                    public virtual Zelkra::IStarteable {
public:
    static void Describe(Engine::Class<FillerChest>& type);

    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override;

    int Value() const { return m_Value; }
    virtual Engine::Ref<DoreviRewardChest> GetFillerChest() const;

    void OnLoadSuccessful(ChestData data) override { m_Value = data.Value; }
    void OnMigratedLoaded(ChestData data) override { OnLoadSuccessful(data); }
    void OnLoadUnSuccessful() override { m_Value = 0; }
    std::optional<ChestData> OnSave() override { return ChestData{m_Value}; }

private:
    /// Shows the chest, and tells whether the player has fought enough for that.
    bool Init();
    void SetValue(int value);
    void Refresh();
    void OnGameFinished(const AfterFightResultEvent& fight);
    void ShowPreview();
    void FillChestOnClaimClicked();
    void StartAnew();

    Engine::Ref<ChestFillBar> m_FillBar;
    int m_UnlockAfterFight = 0;
    Engine::Ref<Engine::Transform> m_Origin; ///< From where the kills fly in; optional.
    Engine::Ref<RewardInfoPanel> m_RewardInfo;
    Engine::Ref<Zelkra::RewardChestType> m_ChestType;

    int m_Value = 0;
    bool m_Initialised = false;
    Engine::Ref<IDoreviGameContext> m_Context;
    Engine::Ref<IBattleProgressService> m_BattleProgress;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IDoreviRewardService> m_RewardService;
    Engine::Ref<IRewardChestService> m_ChestService;
    Engine::Ref<ITooltipService> m_TooltipService;
};

} // namespace Dorevi
