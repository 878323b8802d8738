/*
 * Separates what a thing is from how many of it there are: a PickableItemType is a shared asset,
 * and a PickableItem is a small value that pairs a reference to one with a count.
 */
#pragma once

#include "engine/Engine.h"

namespace Engine {
class AudioClip;
class Sprite;
} // namespace Engine

namespace Zelkra {
class GameCurrency;
}

namespace Dorevi {

/// A kind of thing that lies on maps in piles.
class PickableItemType : public Engine::Asset {
public:
    static void Describe(Engine::Class<PickableItemType>& type);

    // Virtual, so that a derived type can choose its picture otherwise; m_Icon is private, and
    // users have to come through here.
    virtual Engine::Ref<Engine::Sprite> Icon() const { return m_Icon; }

    Engine::Ref<Engine::AudioClip> Sound; ///< Of picking it up.

private:
    Engine::Ref<Engine::Sprite> m_Icon;
};

class CurrencyPickableItemType : public PickableItemType {
public:
    static void Describe(Engine::Class<CurrencyPickableItemType>& type);

    Engine::Ref<Zelkra::GameCurrency> Currency;
};

class IPickupItem {
public:
    virtual ~IPickupItem() = default;

    virtual Engine::Ref<PickableItemType> Type() const = 0;
    virtual int Count() const = 0;
};

class PickableItem final : public virtual IPickupItem {
public:
    static void Describe(Engine::Class<PickableItem>& type);

    // Leaves the type null and the count 0. Type has to be filled before the item is used, as
    // pickups dereference it.
    PickableItem() = default;
    PickableItem(Engine::Ref<PickableItemType> type, int count) : m_PickableItemType(std::move(type)), m_Count(count) {}

    Engine::Ref<PickableItemType> Type() const override { return m_PickableItemType; }
    int Count() const override { return m_Count; }

private:
    Engine::Ref<PickableItemType> m_PickableItemType;
    int m_Count = 0;
};

} // namespace Dorevi
