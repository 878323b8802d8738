#pragma once

#include "framework/core/Identity.h"
#include "framework/core/Services.h"
#include "framework/rewards/RewardAmount.h"

namespace Zelkra {

/// Completes and grants the reward lines of one class.
class IRewardAmountService {
public:
    virtual ~IRewardAmountService() = default;

    /// Gives the line to the player.
    virtual void Claim(const RewardAmount& amount) = 0;
    /// The line with its content chosen, which may be the given one; none if there is nothing to choose from.
    virtual std::shared_ptr<RewardAmount> GenerateIfNecessary(std::shared_ptr<RewardAmount> amount) = 0;
};

class ScriptableRewardAmountServiceBase : public Engine::Asset, public virtual IRewardAmountService {
protected:
    [[noreturn]] void ThrowWrongClass(const RewardAmount& amount) const;
};

/// The base of the service for lines of class `T`. A line of another class throws.
template <class T>
class ScriptableRewardAmountService : public ScriptableRewardAmountServiceBase {
public:
    void Claim(const RewardAmount& amount) final { ClaimTyped(Typed(amount)); }
    std::shared_ptr<RewardAmount> GenerateIfNecessary(std::shared_ptr<RewardAmount> amount) final {
        Typed(*amount);
        return GenerateTyped(std::static_pointer_cast<T>(amount));
    }

private:
    virtual void ClaimTyped(const T& amount) = 0;
    virtual std::shared_ptr<T> GenerateTyped(std::shared_ptr<T> amount) = 0;

    const T& Typed(const RewardAmount& amount) const {
        const auto* typed = dynamic_cast<const T*>(&amount);
        if (!typed) {
            ThrowWrongClass(amount);
        }
        return *typed;
    }
};

class IRewardAmountServiceFactory : public virtual IService {
public:
    /// Empty for a class that has none.
    virtual Engine::Ref<IRewardAmountService> GetService(const RewardAmount& amount) const = 0;
};

struct RewardAmountTypeService {
    static void Describe(Engine::Class<RewardAmountTypeService>& type);

    ClassTypeReference RewardType;
    Engine::Ref<ScriptableRewardAmountServiceBase> Service;
};

class ScriptableRewardAmountServiceFactory final : public Engine::Asset, public virtual IRewardAmountServiceFactory {
public:
    static void Describe(Engine::Class<ScriptableRewardAmountServiceFactory>& type);

    Engine::Ref<IRewardAmountService> GetService(const RewardAmount& amount) const override;

private:
    std::vector<RewardAmountTypeService> m_Services; ///< The first that fits counts, so subclasses go first.
};

} // namespace Zelkra
