#pragma once

#include "framework/core/text/TextReference.h"
#include "framework/core/time/SerializableTime.h"

namespace Engine {
class Sprite;
}

namespace Zelkra {

class GameProduct;
class SpecialOfferPrefab;

struct SpecialOfferData {
    static void Describe(Engine::Class<SpecialOfferData>& type);

    std::string ProductId; ///< The offer's `Id`.
    SerializableDateTime StartedIn;
    bool Started = false;
    bool Showed = false;
};

/// Something that is on sale for a limited time.
class ISpecialOffer {
public:
    virtual ~ISpecialOffer() = default;

    /// Saves hold it, so it never changes once shipped.
    virtual std::string Id() const = 0;
    virtual std::string Name() const = 0;
    virtual Engine::Ref<Engine::Sprite> Graphic() const = 0;
    virtual bool WasShown() const = 0;
    virtual bool Expired() const = 0;
    /// As of the last `Update`.
    virtual Engine::TimeSpan RemainingTime() const = 0;
    virtual Engine::Ref<GameProduct> GetProduct() const = 0;

    virtual void Start(Engine::DateTime startedAt) = 0;
    /// A clock that was set back to before its start ends it.
    virtual void Update(Engine::DateTime now) = 0;
    virtual void Load(const SpecialOfferData& data) = 0;
    virtual SpecialOfferData ToFLatData() const = 0;
    virtual void Show() = 0;
};

using SpecialOfferList = std::vector<Engine::Ref<ISpecialOffer>>;

/// The first offer with that id; empty if there is none.
Engine::Ref<ISpecialOffer> FindOffer(const SpecialOfferList& offers, std::string_view id);

class ISingleProductSpecialOffer : public virtual ISpecialOffer {
public:
    virtual Engine::Ref<GameProduct> OfferProduct() const = 0;
};

/// The player buys one of its products. `GetProduct` is the chosen one, and empty before a choice.
class IMultipleProductsSpecialOffer : public virtual ISpecialOffer {
public:
    virtual const std::vector<Engine::Ref<GameProduct>>& OfferProducts() const = 0;
    virtual void ChoseProduct(Engine::Ref<GameProduct> product) = 0;
};

/// An offer that brings its own view.
class ISpecialOfferWithPrefab : public virtual ISpecialOffer {
public:
    virtual Engine::Ref<SpecialOfferPrefab> Prefab() const = 0;
};

/// An offer's definition and its running state in one: starting it again restarts it.
class SpecialOffer : public Engine::Asset, public virtual ISingleProductSpecialOffer {
public:
    static void Describe(Engine::Class<SpecialOffer>& type);

    Engine::Ref<GameProduct> OfferProduct() const override { return Product; }
    std::string Id() const override;
    std::string Name() const override { return m_Name.Value(); }
    Engine::Ref<Engine::Sprite> Graphic() const override { return m_Graphic; }
    bool WasShown() const override { return m_Showed; }
    bool Expired() const override { return m_RemainingTime.Ticks < 0; }
    Engine::TimeSpan RemainingTime() const override { return m_RemainingTime; }
    Engine::Ref<GameProduct> GetProduct() const override { return Product; }

    void Start(Engine::DateTime startedAt) override;
    void Update(Engine::DateTime now) override;
    void Load(const SpecialOfferData& data) override;
    SpecialOfferData ToFLatData() const override;
    void Show() override { m_Showed = true; }

    void CheckContent(std::vector<std::string>& problems) const override;

    Engine::Ref<GameProduct> Product;
    Engine::TimeSpan OfferTime; ///< How long it runs once started.

private:
    TextReference m_Name;
    Engine::Ref<Engine::Sprite> m_Graphic;

    bool m_Started = false;
    bool m_Showed = false;
    Engine::DateTime m_StartedIn;
    Engine::TimeSpan m_RemainingTime;
};

/// A bare list of offers, which starts none of them.
class SpecialOfferConfig final : public Engine::Asset {
public:
    static void Describe(Engine::Class<SpecialOfferConfig>& type);

    Engine::Ref<SpecialOffer> GetActive() const { return nullptr; }

    std::vector<Engine::Ref<SpecialOffer>> Offers;
};

} // namespace Zelkra
