#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "framework/components/input/DragHandler.h"

namespace Dorevi {

/// Carries a card `C` under the finger to a slot `S`, while the list scrolls back to its slots and takes no input.
/// A locked slot counts as none.
template <class C, class S>
class CardDragPanel : public Zelkra::DragHandler<C, S> {
public:
    static void Describe(Engine::Class<CardDragPanel>& type) {
        type.Required("BlockingScroller", &CardDragPanel::m_BlockingScroller);
    }

protected:
    virtual void OnLifted(Engine::Ref<C> card) = 0;
    /// `slot` may be empty.
    virtual void OnDropped(Engine::Ref<C> card, Engine::Ref<S> slot) = 0;

private:
    void OnDragStarted(Engine::Ref<C> card, const Engine::PointerEvent& pointer) override {
        m_Carried = card;
        card->Raycast(false);
        if (!card->GetTransform()->IsChildOf(*this->GetTransform())) {
            card->GetTransform()->SetParent(this->GetTransform());
        }
        m_BlockingScroller->SetEnabled(false);
        Engine::Tweens::Kill(m_BlockingScroller->GetContent());
        Engine::Tweens::AnchoredMove(m_BlockingScroller->GetContent(), {}, 0.3f);
        OnLifted(card);
    }

    /// The card follows in every frame instead, since the list may move under a finger that rests.
    void OnDragging(Engine::Ref<C>, const Engine::PointerEvent&) override {}
    void AfterEveryFrame() override {
        if (m_Carried) {
            const Engine::Ref<Engine::Transform>& card = m_Carried->GetTransform();
            card->SetPosition(Engine::ScreenToWorld(*card, Engine::Input::PointerPosition()));
        }
    }

    void OnSucesfullDragFinished(Engine::Ref<C>, Engine::Ref<S> slot, const Engine::PointerEvent&) override {
        Drop(slot->Locked() ? nullptr : slot);
    }
    void OnUnSucesfullDragFinished(Engine::Ref<C>, const Engine::PointerEvent&) override { Drop(nullptr); }
    void WhenDisabled() override { Drop(nullptr); }

    void Drop(Engine::Ref<S> slot) {
        if (const Engine::Ref<C> card = std::exchange(m_Carried, nullptr)) {
            card->Raycast(true);
            m_BlockingScroller->SetEnabled(true);
            OnDropped(card, slot);
        }
    }

    Engine::Ref<Engine::ScrollView> m_BlockingScroller;
    Engine::Ref<C> m_Carried;
};

} // namespace Dorevi
