#pragma once

#include "framework/rewards/RewardAmount.h"

// Rewards as a pair: an asset that says what is given, and a value that says how much or which. Chests, quests and the
// shop use the lines of RewardAmount.h instead.

namespace Zelkra {

class RewardChestType;

class IRewardDetails {
public:
    virtual ~IRewardDetails() = default;

    virtual std::string Name() const = 0;
    virtual Engine::Ref<RewardType> Type() const = 0;
};

class IReward : public virtual IRewardDetails {};

class ScriptableReward : public Engine::Asset, public virtual IReward {
public:
    static void Describe(Engine::Class<ScriptableReward>& type);

    std::string Name() const override { return AssetName(); }
    Engine::Ref<RewardType> Type() const override { return m_Type; }
    /// Whether its value is drawn, rather than given by content.
    virtual bool IsGenerateed() const { return false; }

private:
    Engine::Ref<RewardType> m_Type;
};

class IntReward final : public ScriptableReward {};

class IRewardValueDetails {
public:
    virtual ~IRewardValueDetails() = default;
};

struct IntValue final : public virtual IRewardValueDetails {
    static void Describe(Engine::Class<IntValue>& type);

    int Value = 0;
};

class RewardValueType final : public Engine::Asset {};

class IRewardValue {
public:
    virtual ~IRewardValue() = default;

    virtual Engine::Ref<IReward> Reward() const = 0;
    virtual std::shared_ptr<IRewardValueDetails> Value() const = 0;
    virtual Engine::Ref<RewardValueType> ValueType() const = 0;
};

struct RewardValueBase {
    static void Describe(Engine::Class<RewardValueBase>& type);

    Engine::Ref<RewardValueType> ValueType;
};

template <class T, class R>
struct RewardValue;
/// The general form, which holds any pair.
using RewardValueSerializable = RewardValue<IRewardValueDetails, IReward>;

template <class T, class R>
struct RewardValue : RewardValueBase {
    static void Describe(Engine::Class<RewardValue>& type) {
        type.template Include<RewardValueBase>()
            .Field("Reward", &RewardValue::Reward)
            .Field("Value", &RewardValue::Value);
    }

    /// Without the `ValueType`.
    RewardValueSerializable GetBase() const { return {{}, Reward, Value}; }
    /// Takes the pair of the general form. Throws if it is of other classes.
    void ToConcrete(const RewardValueSerializable& general) {
        const Engine::Ref<R> reward = general.Reward.template As<R>();
        const std::shared_ptr<T> value = std::dynamic_pointer_cast<T>(general.Value);
        if ((general.Reward && !reward) || (general.Value && !value)) {
            throw Engine::ArgumentError("The reward is no " + Engine::TypeName(typeid(RewardValue)) + ".");
        }
        Reward = reward;
        Value = value;
    }

    Engine::Ref<R> Reward;
    std::shared_ptr<T> Value;
};

using IntRewardValue = RewardValue<IntValue, IntReward>;

struct RewardsCollection {
    std::vector<Engine::Ref<IReward>> Rewards;
};

struct RewardsDefinition {
    std::vector<RewardValueBase> Rewards;
};

/// The contents of a chest with two kinds of drawn values, or with one.
template <class T, class U = void>
struct ChestRewardDefinition {
    std::vector<IntRewardValue> IntValues;
    std::vector<T> FirstAditionalValues;
    std::vector<U> SecondAditionalValues;
};

template <class T>
struct ChestRewardDefinition<T, void> {
    std::vector<IntRewardValue> StaticValues;
    std::vector<T> GeneratedValues;
};

class IRewardChest {
public:
    virtual ~IRewardChest() = default;

    virtual Engine::Ref<RewardChestType> Type() const = 0;
    virtual std::vector<RewardValueSerializable> StaticValues() const = 0;
    virtual std::vector<RewardValueSerializable> GeneratedValues() const = 0;
};

/// Shows one reward of class `T`.
template <class T>
class MonoReward : public Engine::Component {
public:
    void SetReward(Engine::Ref<T> reward) {
        m_Reward = reward;
        SetMonoDetails(*reward);
    }
    virtual void ClaimReward(const T& reward, bool silent) = 0;

protected:
    virtual void SetMonoDetails(const T& reward) = 0;

    Engine::Ref<IReward> m_Reward;
};

} // namespace Zelkra
