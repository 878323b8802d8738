// The behaviours of map objects that open a view or make a sound.

#include "engine/audio/AudioClip.h"
#include "map/IMapService.h"
#include "map/interaction/BattleBehaviours.h"
#include "map/interaction/FlowBehaviours.h"
#include "map/interaction/InteractableObject.h"
#include "map/interaction/PickupBehaviours.h"
#include "ui/map/MapPortalPopup.h"
#include "ui/map/MapScreen.h"
#include "ui/shop/popups/CurrencyConfirmPopup.h"
#include "ui/sound/SoundEffect.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// Grants what a fight gave, won or lost, and waits until its result has been closed.
class ShowBattleResultFinishedBehaviour final : public Component,
                                                public virtual IInteractionFinishedBehaviour,
                                                public virtual IInitializableContext {
public:
    static void Describe(Class<ShowBattleResultFinishedBehaviour>& type) {
        type.Field("Priority", &ShowBattleResultFinishedBehaviour::m_Priority);
    }

    void Initialize(IDoreviGameContext& context) override {
        m_BattleService = context.ServiceLocator().Require<IBattleService>();
        m_MapService = context.ServiceLocator().Require<IMapService>();
    }
    int Priority() const override { return m_Priority; }

    Task<> OnInteractionFinished(InteractionResultsCollection results, Ref<IInteractable>) override {
        if (const auto battle = results.Get<BattleInteractionResult>()) {
            co_await m_BattleService->ProcessBattleRewards(battle->Result);
            // It goes when the result closes, but must be saved as beaten together with what it paid.
            if (const auto end = GetComponent<DestroyObjectAfterBehaviour>(); end && end->ShouldTrigger(results)) {
                m_MapService->MarkExhausted(GetComponent<MapInteractableObject>()->Id());
            }
            co_await m_BattleService->ShowResult(battle->Result, ClassRef::Of<MapScreen>());
        }
    }

private:
    int m_Priority = 1;
    Ref<IBattleService> m_BattleService;
    Ref<IMapService> m_MapService;
};
ENGINE_CLASS(ShowBattleResultFinishedBehaviour, Component);

/// Asks for a toll, and reports a pickup if it was paid.
class CurrencyBarrierBehaviour final : public Component,
                                       public virtual IInteractionBehaviour,
                                       public virtual IInitializableContext {
public:
    static void Describe(Class<CurrencyBarrierBehaviour>& type) {
        type.Required("Caption", &CurrencyBarrierBehaviour::m_Caption)
            .Required("Description", &CurrencyBarrierBehaviour::m_Description)
            .Required("Cost", &CurrencyBarrierBehaviour::m_Cost);
    }

    void Initialize(IDoreviGameContext& context) override {
        m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
        m_ScreenManager = context.ServiceLocator().Require<IScreenManager>();
    }

    Task<InteractionOutcome> OnInteraction(Ref<IInteractable>) override {
        const Ref<CurrencyConfirmPopup> popup = m_ScreenManager->ShowScreen<CurrencyConfirmPopup>();
        popup->WithCost(m_Cost).WithCaption(m_Caption.Value()).WithDescription(m_Description.Value());
        if (!co_await popup->WaitToFinish()) {
            co_return InteractionResult::Empty();
        }
        m_EventAggregator->Trigger(ChangeGameCurrencyEvent{.Change = {m_Cost.Currency, -m_Cost.Value}});
        co_return std::make_shared<PickupResult>();
    }

private:
    TextReference m_Caption;
    TextReference m_Description;
    CurrencyChange m_Cost;

    Ref<IEventAggregator> m_EventAggregator;
    Ref<IScreenManager> m_ScreenManager;
};
ENGINE_CLASS(CurrencyBarrierBehaviour, Component);

/// A gate. It opens the choice of maps, and does not wait for it.
class ChangeMapBehaviour final : public Component,
                                 public virtual IInteractionBehaviour,
                                 public virtual IInitializableContext {
public:
    static void Describe(Class<ChangeMapBehaviour>& type) { type.Required("MapId", &ChangeMapBehaviour::m_MapId); }

    void Initialize(IDoreviGameContext& context) override {
        m_ScreenManager = context.ServiceLocator().Require<IScreenManager>();
    }

    Task<InteractionOutcome> OnInteraction(Ref<IInteractable>) override {
        m_ScreenManager->ShowScreen<MapPortalPopup>()->WithNewMap(m_MapId);
        co_return InteractionResult::Empty();
    }

private:
    int m_MapId = 0; ///< The one that it opens, beside those that have been visited.
    Ref<IScreenManager> m_ScreenManager;
};
ENGINE_CLASS(ChangeMapBehaviour, Component);

/// On a pile, it also knows the sound of the pile's first item.
class SoundEffectInteractionBehaviour final : public SoundEffect, public virtual IInteractionBehaviour {
public:
    void Setup(IInteractable&) override {
        if (const auto pile = GetComponent<PickupInteractionBehaviour>(); pile && pile->EffectOverride()) {
            m_OnEventSounds.push_back(pile->PickableItems().front().Type()->Sound->AssetName());
        }
    }

    Task<InteractionOutcome> OnInteraction(Ref<IInteractable>) override {
        Play();
        co_return InteractionResult::Empty();
    }
};
ENGINE_CLASS(SoundEffectInteractionBehaviour, SoundEffect);

} // namespace Dorevi
