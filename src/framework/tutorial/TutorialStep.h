#pragma once

#include "framework/core/text/TextReference.h"
#include "framework/screens/ScreenView.h"

namespace Zelkra {

class OnBoardingGuidePrefab;
class Tutorial;

struct StepDescription {
    static void Describe(Engine::Class<StepDescription>& type);

    TextReference Text;
    bool Ofset = false;             ///< Whether the position counts from the target.
    Engine::Vector3 TargetPosition; ///< From the middle of the screen.
};

struct TutorialStepDefinition {
    static void Describe(Engine::Class<TutorialStepDefinition>& type);

    int Index = 0; ///< Names the step in saves, wherever it stands in its list.
    Engine::ClassRef StepType;
    StepDescription Description;
    bool HasNextClick = false; ///< A tap anywhere completes it.
    bool HasOwerideGraphic = false;
    Engine::Ref<Engine::Sprite> OwerideGraphic; ///< The shape of the hole, in place of the target's own picture.
    Engine::Vector3 FollowingObjectOffset;      ///< From the target to the pointer.
};

/// Every step is also an `Engine::Object`.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    virtual const TutorialStepDefinition& Definition() const = 0;
    virtual void SetDefinition(TutorialStepDefinition definition) = 0;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
    virtual bool Completed() const = 0;
    virtual void SetCompleted(bool completed) = 0;
    /// Empty until it has started.
    virtual Engine::Ref<Zelkra::Tutorial> Tutorial() const = 0;
    /// What the view of its tutorial must be.
    virtual Engine::ClassRef ScreenType() const = 0;

    virtual void StartStep(Engine::Ref<ScreenView> screen, Engine::Ref<OnBoardingGuidePrefab> guide,
                           Engine::Ref<Zelkra::Tutorial> tutorial) = 0;
    virtual void Complete() = 0;
    /// Lets go of all that it holds or waits for, without completing.
    virtual void Stop() = 0;

    Engine::Event<Engine::Ref<ScreenView>> OnCompleted; ///< With the view of its tutorial.
};

/// The part of `TutorialStep` that does not depend on the view. A step takes no tap before it has set its target, and
/// one that finds nothing to point at completes at once.
class TutorialStepBase : public Engine::Object, public virtual ITutorialStep {
public:
    const TutorialStepDefinition& Definition() const override { return m_Definition; }
    void SetDefinition(TutorialStepDefinition definition) override { m_Definition = std::move(definition); }
    int Index() const override { return m_Index; }
    void SetIndex(int index) override { m_Index = index; }
    bool Completed() const override { return m_Completed; }
    void SetCompleted(bool completed) override { m_Completed = completed; }
    Engine::Ref<Zelkra::Tutorial> Tutorial() const override { return m_Tutorial; }

    /// Throws if the view is of another class.
    void StartStep(Engine::Ref<ScreenView> screen, Engine::Ref<OnBoardingGuidePrefab> guide,
                   Engine::Ref<Zelkra::Tutorial> tutorial) override;
    void Complete() override;
    void Stop() override;

protected:
    virtual void StartStep() = 0;
    virtual void SetTarget(Engine::Ref<Engine::RectTransform> target);
    virtual void SetDescription(const Engine::Transform& target);
    virtual std::string GetDescription() const { return m_Definition.Description.Text.Value(); }
    /// The largest size of the description's letters.
    virtual int DescriptionSize() const { return 70; }
    /// Rectangles of the screen, beside the target, that the description should leave in sight.
    virtual std::vector<Engine::Rect> InSight() const { return {}; }
    virtual void OnTargetClick() { Complete(); }
    virtual void OnOutsideClick();

    /// Makes its object the target, and describes it. If it is missing or switched off, the step completes instead.
    void Highlight(const Engine::Ref<Engine::Component>& target);
    /// Does what a tap on its object would.
    static void ClickOn(const Engine::Component& control);
    /// Runs `action` after the wait, unless the step has ended. If either fails, the tutorial is called off.
    Engine::Task<> Then(Engine::Task<> wait, std::function<void()> action);
    /// The same for the first frame in which the condition holds, which may be this one.
    void When(std::function<bool()> condition, std::function<void()> action);

    Engine::Ref<ScreenView> m_TriggerScreen;
    Engine::Ref<OnBoardingGuidePrefab> m_OnBoarding;

private:
    TutorialStepDefinition m_Definition;
    int m_Index = 0;
    bool m_Completed = false;
    bool m_HasTarget = false;
    Engine::Ref<Zelkra::Tutorial> m_Tutorial;
    Engine::CancellationSource m_Run; ///< Cancelled when it ends.
};

/// A step of a tutorial whose view is a `T`. A subclass names `TutorialStepBase` in its `ENGINE_CLASS`.
template <class T>
class TutorialStep : public TutorialStepBase {
public:
    Engine::ClassRef ScreenType() const final { return Engine::ClassRef::Of<T>(); }

protected:
    T& TriggerScreen() const { return *m_TriggerScreen.As<T>(); }
};

} // namespace Zelkra
