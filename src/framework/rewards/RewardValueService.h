#pragma once

#include "framework/core/Services.h"
#include "framework/rewards/RewardValue.h"

namespace Zelkra {

/// Draws and grants the values of one class of reward.
class IRewardService {
public:
    virtual ~IRewardService() = default;

    virtual void ClaimReward(const RewardValueSerializable& value) = 0;
    /// None if there is nothing to choose from.
    virtual std::optional<RewardValueSerializable> GenerateValue(Engine::Ref<IReward> reward) = 0;
};

class ScriptableRewardServiceBase : public Engine::Asset, public virtual IRewardService {};

/// The base of the service for rewards of class `R` with values of class `T`. Other classes throw.
template <class T, class R>
class ScriptableRewardService : public ScriptableRewardServiceBase {
public:
    void ClaimReward(const RewardValueSerializable& value) final {
        RewardValue<T, R> typed;
        typed.ToConcrete(value);
        if (!typed.Value) {
            throw Engine::ArgumentError("A reward cannot be claimed without its value.");
        }
        Claim(*typed.Reward, *typed.Value);
    }
    std::optional<RewardValueSerializable> GenerateValue(Engine::Ref<IReward> reward) final {
        RewardValue<T, R> typed;
        typed.ToConcrete({.Reward = reward});
        const auto generated = Generate(*typed.Reward);
        return generated ? std::optional(generated->GetBase()) : std::nullopt;
    }

    virtual void Claim(const R& reward, const T& details) = 0;
    virtual std::optional<RewardValue<T, R>> Generate(R& reward) = 0;
};

class IRewardServiceFactory : public virtual IService {
public:
    /// Throws for a reward that has none.
    virtual Engine::Ref<IRewardService> GetService(const IReward& reward) const = 0;
};

struct RewardTypeService {
    static void Describe(Engine::Class<RewardTypeService>& type);

    Engine::Ref<ScriptableReward> RewardType;
    Engine::Ref<ScriptableRewardServiceBase> Service;
};

class ScriptableRewardServiceFactory final : public Engine::Asset, public virtual IRewardServiceFactory {
public:
    static void Describe(Engine::Class<ScriptableRewardServiceFactory>& type);

    Engine::Ref<IRewardService> GetService(const IReward& reward) const override;

private:
    std::vector<RewardTypeService> m_Services;
};

} // namespace Zelkra
