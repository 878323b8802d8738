#pragma once

#include "framework/components/Panels.h"
#include "framework/rewards/RangeBasedRewards.h"

// What the places of the league pay, and the views that show it.

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Dorevi {

/// A place as the current language writes it: "3rd", or "3.".
std::string PlaceText(int place);

struct ArenaRankLeaderboardRewards {
    static void Describe(Engine::Class<ArenaRankLeaderboardRewards>& type);

    int Rank = 0; ///< Of the arena.
    Engine::Ref<Zelkra::RangeBasedRewards> LeaderboardRankRewards;
};

class ArenaLeadearboardRewardsConfig final : public Engine::Asset {
public:
    static void Describe(Engine::Class<ArenaLeadearboardRewardsConfig>& type);
    void CheckContent(std::vector<std::string>& problems) const override;

    /// A rank without an entry takes the last.
    const Zelkra::RangeBasedRewards& GetRewards(int arenaRank) const;

private:
    std::vector<ArenaRankLeaderboardRewards> m_RankRewardRanges;
};

class LeaderboardReward final : public Engine::Component {
public:
    static void Describe(Engine::Class<LeaderboardReward>& type);

    void SetReward(const Zelkra::CurrencyChange& reward);
    const Engine::Ref<Engine::Image>& RewardIcon() const { return m_RewardIcon; }

private:
    Engine::Ref<Engine::Image> m_RewardIcon;
    Engine::Ref<Engine::Text> m_Count;
};

class LeaderboarRewardsPanel final : public Zelkra::GenericItemPanel<Zelkra::CurrencyChange, LeaderboardReward> {
public:
    static void Describe(Engine::Class<LeaderboarRewardsPanel>& type) { type.Include<GenericItemPanel>(); }

private:
    void SetupPrefab(const Zelkra::CurrencyChange& reward, LeaderboardReward& view) override { view.SetReward(reward); }
};

/// Stands in the table below the places that it pays.
class RangeRewardRow final : public Engine::Component {
public:
    static void Describe(Engine::Class<RangeRewardRow>& type);

    void SetRewards(const Zelkra::RangeRewardDefinition& range);

private:
    Engine::Ref<Engine::Image> m_Background;
    /// These two mark the range of the first place.
    Engine::Color m_FirstColor = Engine::Color::White();
    Engine::Ref<Engine::Sprite> m_FirstSprite;
    Engine::Ref<LeaderboarRewardsPanel> m_ReweardsPanel;
    Engine::Ref<Engine::Text> m_RangeText;
};

} // namespace Dorevi
