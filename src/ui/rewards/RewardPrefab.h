#pragma once

#include "framework/core/Identity.h"
#include "framework/core/Services.h"
#include "framework/rewards/RewardAmount.h"

namespace Engine {
class Text;
}

namespace Dorevi {

/// The name, the amount and the picture within a view of a reward. Any of them may be left out.
class RewardDetail final : public Engine::Component {
public:
    static void Describe(Engine::Class<RewardDetail>& type);

    void SetDetails(std::string name, std::string value, Engine::Ref<Engine::Sprite> icon);
    void RefreshValue(std::string value);

    Engine::Ref<Engine::Text> RewardName;
    Engine::Ref<Engine::Text> RewardValue;
    Engine::Ref<Engine::Image> RewardIcon;
};

/// Shows one reward line. There is a subclass for each kind.
class RewardPrefab : public Engine::Component {
public:
    static void Describe(Engine::Class<RewardPrefab>& type);

    const std::shared_ptr<Zelkra::RewardAmount>& Reward() const { return m_Reward; }
    void SetReward(std::shared_ptr<Zelkra::RewardAmount> reward, bool isNew);
    void SetNew(bool isNew);
    /// Shows the line's amount anew, after it was doubled.
    void Refresh();
    /// For its animation: uncovers the reward.
    void Callback();

protected:
    virtual void SetupDetails(const Zelkra::RewardAmount& reward, bool isNew) = 0;
    /// "+ 25".
    static std::string AmountText(const Zelkra::RewardAmount& reward);

    Engine::Ref<RewardDetail> m_RewardDetail;

private:
    Engine::Ref<Engine::SceneObject> m_MainPanel;
    Engine::Ref<Engine::SceneObject> m_NewPanel;
    std::shared_ptr<Zelkra::RewardAmount> m_Reward;
};

class IRewardPrefabService : public virtual Zelkra::IService {
public:
    /// The template of the view for that kind of line; empty if there is none.
    virtual Engine::Ref<RewardPrefab> GetRewardPrefab(const Zelkra::RewardAmount& reward) const = 0;
    virtual float GetRewardPrefabWidth() const = 0;
};

struct RewardTypePrefab {
    static void Describe(Engine::Class<RewardTypePrefab>& type);

    Zelkra::ClassTypeReference RewardType;
    Engine::Ref<RewardPrefab> Prefab;
};

class RewardPrefabService final : public Engine::Asset, public virtual IRewardPrefabService {
public:
    static void Describe(Engine::Class<RewardPrefabService>& type);

    Engine::Ref<RewardPrefab> GetRewardPrefab(const Zelkra::RewardAmount& reward) const override;
    float GetRewardPrefabWidth() const override { return 450; }

private:
    std::vector<RewardTypePrefab> m_Prefabs; ///< The first that fits counts, so subclasses go first.
};

} // namespace Dorevi
