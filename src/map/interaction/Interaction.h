#pragma once

#include "engine/Engine.h"

// What a map object is made of. Using it runs its interaction behaviours in component order, and then its finished
// behaviours, which see what the former reported.

namespace Engine {
class Sprite;
}

namespace Dorevi {

class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual std::string Name() const = 0;
    /// Where the hero walks to.
    virtual Engine::Vector3 InteractionPoint() const = 0;
    virtual Engine::Vector3 WorldPosition() const = 0;
    /// How near to that point the hero must come, in units.
    virtual float InteractionRadius() const = 0;
    virtual void SetGraphic(Engine::Ref<Engine::Sprite> sprite) = 0;
    /// Starts a run, unless one is under way.
    virtual void Interact() = 0;
};

class IFocusable {
public:
    virtual ~IFocusable() = default;
    virtual void SetFocus(bool focused) = 0;
};

class IPingable {
public:
    virtual ~IPingable() = default;
    /// Draws the eye for a moment.
    virtual void Ping() = 0;
};

class IExhaustable {
public:
    virtual ~IExhaustable() = default;
    /// It is used up for good.
    virtual void Exhaust() = 0;
};

class IInteractionResult {
public:
    virtual ~IInteractionResult() = default;
};

using InteractionOutcome = std::shared_ptr<IInteractionResult>;

/// Nothing happened.
struct InteractionResult final : public virtual IInteractionResult {
    static InteractionOutcome Empty() { return std::make_shared<InteractionResult>(); }
};

/// Something was taken, paid for or opened.
struct PickupResult final : public virtual IInteractionResult {};

class InteractionResultsCollection {
public:
    void Add(InteractionOutcome result) { m_Results.push_back(std::move(result)); }

    /// The first of that kind; none if there is no such.
    template <class T>
    std::shared_ptr<T> Get() const {
        for (const InteractionOutcome& result : m_Results) {
            if (auto typed = std::dynamic_pointer_cast<T>(result)) {
                return typed;
            }
        }
        return nullptr;
    }

private:
    std::vector<InteractionOutcome> m_Results;
};

class IInteractionBehaviour {
public:
    virtual ~IInteractionBehaviour() = default;

    /// Once, when the map has been loaded.
    virtual void Setup(IInteractable& interactable) {}
    virtual Engine::Task<InteractionOutcome> OnInteraction(Engine::Ref<IInteractable> interactable) = 0;
};

class IInteractionFinishedBehaviour {
public:
    virtual ~IInteractionFinishedBehaviour() = default;

    /// Higher ones run first.
    virtual int Priority() const = 0;
    virtual Engine::Task<> OnInteractionFinished(InteractionResultsCollection results,
                                                 Engine::Ref<IInteractable> interactable) = 0;
};

/// What is saved of one thing on a map.
class IProgressData {
public:
    virtual ~IProgressData() = default;
};

class IInteractableProgressData : public virtual IProgressData {
public:
    /// It has not been used up.
    virtual bool Active() const = 0;
};

class InteractableProgressData final : public virtual IInteractableProgressData {
public:
    explicit InteractableProgressData(bool active) : m_Active(active) {}

    bool Active() const override { return m_Active; }

private:
    bool m_Active;
};

/// Gives a `T` back the state that it was saved in.
template <std::derived_from<IProgressData> P, class T>
class IProgressTarget {
public:
    virtual ~IProgressTarget() = default;

    virtual void LoadProgress(const P& progress, T& target) = 0;
};

class IInteractableProgressTarget : public virtual IProgressTarget<IInteractableProgressData, IInteractable> {
public:
    virtual bool IsPartOfTotalProgress() const = 0;
};

/// A behaviour that can be filled from an author's record.
template <class T>
class ISettingsTarget {
public:
    virtual ~ISettingsTarget() = default;
    virtual void LoadFrom(const T& settings) = 0;
};

} // namespace Dorevi
