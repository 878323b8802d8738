/*
 * Plays the reveal of a reward list, either from a chest or straight as a summary. With a chest,
 * `Open` starts a delay that leads to the first `Uncover`, further clicks hurry the running card
 * or bring the next, and the last click calls `ShowSummary`. Flags decide what a tap means, and
 * the callbacks of the sequences move them on. The sequences are owned by this component so that
 * `Clear` can kill them, and `Clear` must run before a new list is set.
 */
#include "ui/rewards/opening/ChestRewardsController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/animation/AnimationBasic.h"
#include "framework/components/labels/AdditionLabels.h"
#include "framework/logging/Logging.h"
#include "framework/rewards/RewardChest.h"
#include "ui/rewards/views/RewardViews.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

const Logger s_Log = LoggingConfiguration::GetLogger<ChestRewardsController>();

constexpr float HurriedTimeScale = 5;
// In seconds.
constexpr float OpeningTime = 1;
constexpr float CardDelay = 0.1f;
// A card turns in two halves: the back narrows to nothing, then the reward widens from nothing,
// 0.2 seconds together.
constexpr float HalfTurnTime = 0.1f;
constexpr float SummaryTime = 0.5f;
constexpr float ButtonTime = 0.2f;
constexpr float ChestLeavingTime = 0.2f;

constexpr int AxisX = 0, AxisY = 1;
// Zero width here and zero height in `Flat`: the starting scales for growing along X and along Y.
const Vector3 EdgeOn{0, 1, 1};
const Vector3 Flat{1, 0, 1};

} // namespace

void ChestRewardsController::Describe(Class<ChestRewardsController>& type) {
    using Self = ChestRewardsController;
    type.Required("RewardPanel", &Self::m_RewardPanel)
        .Required("ChestImage", &Self::m_ChestImage)
        .Required("OpenChestImage", &Self::m_OpenChestImage)
        .Required("UncoverCardAnimation", &Self::m_UncoverCardAnimation)
        .Required("CoveredCardImage", &Self::m_CoveredCardImage)
        .Required("RewardCountText", &Self::m_RewardCountText)
        .Required("SumarizePanel", &Self::m_SumarizePanel)
        .Field("SummaryColumns", &Self::m_SummaryColumns)
        .Required("RewardPrefabService", &Self::m_RewardPrefabService)
        .Required("ContinueButton", &Self::m_ContinueButton)
        .Required("ChestAnimator", &Self::m_ChestAnimator)
        .Required("UncoveredFX", &Self::m_UncoveredFX)
        .Required("SummaryFX", &Self::m_SummaryFX)
        .Method("Open", &Self::Open)
        .Method("Click", &Self::Click)
        .Method("SpeedUp", &Self::SpeedUp)
        .Method("Continue", &Self::Continue);
}
ENGINE_CLASS(ChestRewardsController, Component);

void ChestRewardsController::Clear() {
    // Comes first, so that no pending callback touches the views destroyed below.
    Tweens::Kill(this);
    // Killing a hurried uncovering also drops its call to `FinishUncovering`, which would
    // otherwise have set the time scale back.
    RestoreSpeed();
    m_UncoverCardAnimation->StopCurrentAnimation();
    m_UncoverRewardIndex = 0;
    m_Uncovering = m_Opened = false;
    m_SumarizePanel->SetLocalScale(Flat);
    m_ContinueButton->SetLocalScale(Flat);
    m_CoveredCardImage->SetLocalScale(EdgeOn);
    for (const Ref<RewardPrefab>& view : std::exchange(m_RewardPrefabs, {})) {
        view->GetSceneObject()->Destroy();
    }
}

void ChestRewardsController::SetRewards(RewardList rewards, const RewardChestType& chest) {
    // `Uncover` reads the reward at index 0, which an empty list doesn't have, so this case goes
    // to the summary and counts as completed.
    if (rewards.empty()) {
        return SetRewards({});
    }
    m_Rewards = std::move(rewards);
    m_Completed = false;
    m_Clickable = true;
    m_UnclaimedCount = CountOf(m_Rewards);
    m_RewardPanel->SetObjectActive(false);
    m_SummaryFX->SetActive(false);
    m_ChestImage->SetSprite(chest.Icon);
    m_OpenChestImage->SetSprite(chest.OpenedGraphic);
    // The last summary may have shrunk the chest to nothing.
    m_ChestAnimator->GetTransform()->SetLocalScale(1);
    m_ChestAnimator->SetObjectActive(true);
    m_ChestAnimator->SetController(m_ChestAnimator->Controller());
    m_ChestAnimator->Advance(0);
    m_RewardCountText->SetCount(m_UnclaimedCount);
    // The badge's shrinking is started outside the sequences of this component, so it is killed
    // through the badge itself before the scale is reset.
    Tweens::Kill(CountBadge());
    CountBadge()->SetLocalScale(1);
}

Ref<Transform> ChestRewardsController::CountBadge() const {
    return m_RewardCountText->GetTransform()->Parent();
}

void ChestRewardsController::SetRewards(RewardList rewards) {
    m_Rewards = std::move(rewards);
    m_Completed = true;
    m_ChestAnimator->SetObjectActive(false);
    m_SummaryFX->SetActive(false);
    for (const auto& reward : m_Rewards) {
        MoveToSummary(*CreateView(reward));
    }
    ShowSummary();
}

// Covers the views made so far. A reward still in the chest gets its view later, from the same
// object that already holds the new amount.
void ChestRewardsController::Refresh() {
    for (const Ref<RewardPrefab>& view : m_RewardPrefabs) {
        if (view->Reward()->IsIncreasable()) {
            view->Refresh();
            Celebrate(*view);
        }
    }
}

void ChestRewardsController::Open() {
    s_Log.Debug("openclick");
    if (m_Opened) {
        Click();
    } else if (!m_Uncovering && !m_Completed) {
        // Set before the delay: another `Open` is then ignored while the lid opens, and a `Click`
        // hurries it.
        m_Uncovering = true;
        m_ChestAnimator->SetTrigger("Open");
        Tweens::DelayedCall(this, OpeningTime, [this] {
            m_Opened = true;
            Uncover();
            m_RewardPanel->SetObjectActive(true);
        });
    }
}

// With three rewards, the opening uncovers index 0, two clicks uncover 1 and 2, and the next one
// finds the index at 3 and shows the summary. Clicks during an uncovering just speed it up and
// don't count.
void ChestRewardsController::Click() {
    if (!m_Clickable) {
        return;
    }
    if (m_Uncovering) {
        SpeedUp();
    } else if (m_UncoverRewardIndex < CountOf(m_Rewards)) {
        Uncover();
    } else {
        MoveToSummary(*m_RewardPrefabs.back());
        ShowSummary();
    }
}

// The time scale is global, so the hurry affects whatever else runs on scaled time.
void ChestRewardsController::SpeedUp() {
    m_SpedUp = true;
    Time::SetScale(HurriedTimeScale);
}

void ChestRewardsController::RestoreSpeed() {
    // Writes the scale only if `SpeedUp` had changed it, leaving a scale set elsewhere alone.
    if (std::exchange(m_SpedUp, false)) {
        Time::SetScale(1);
    }
}

void ChestRewardsController::Uncover() {
    s_Log.Debug("Really uncovering {0}", m_UncoverRewardIndex);
    m_Uncovering = true;
    m_ChestAnimator->SetTrigger("Reward");
    if (!m_RewardPrefabs.empty()) {
        // Must precede `CreateView`, which appends the new view and so changes what `back()`
        // returns.
        MoveToSummary(*m_RewardPrefabs.back());
    }
    m_UncoverCardAnimation->PlayOnIndex();
    const Ref<RewardPrefab> view = CreateView(m_Rewards.at(m_UncoverRewardIndex));
    Tweens::NewSequence(this)
        .AppendInterval(CardDelay)
        .AppendCallback([this] {
            m_CoveredCardImage->SetLocalScale(1);
            // The label gets the old count and a step of -1, and then the count drops: from 3, the
            // label goes to 2 and `m_UnclaimedCount` is 2.
            m_RewardCountText->AnimateAddCount(m_UnclaimedCount--, -1);
            // An empty chest shows no count: the badge shrinks away with its last reward.
            if (m_UnclaimedCount <= 0) {
                Tweens::Scale(CountBadge(), 0, HalfTurnTime * 2);
            }
        })
        .AppendInterval(m_UncoverCardAnimation->Animations().at(0)->Length())
        .Append(Tweens::ScaleAxis(m_CoveredCardImage, AxisX, 0, HalfTurnTime))
        .AppendCallback([this, view] {
            m_UncoveredFX->Play();
            Celebrate(*view);
        })
        .Append(Tweens::ScaleAxis(view->GetTransform(), AxisX, 1, HalfTurnTime))
        .AppendCallback([this] { FinishUncovering(); });
}

void ChestRewardsController::Celebrate(const RewardPrefab& view) {
    if (const auto sound = view.GetComponent<AudioSource>()) {
        sound->Play();
    }
    if (const auto motion = view.GetComponent<ClipPlayer>()) {
        motion->Play();
    }
}

// The count reaches zero while the last card is still covered, but `m_Completed` waits for this
// point, so the popup can't be closed before that card has turned.
void ChestRewardsController::FinishUncovering() {
    ++m_UncoverRewardIndex;
    RestoreSpeed();
    m_Uncovering = false;
    m_Completed = m_UnclaimedCount <= 0;
}

Ref<RewardPrefab> ChestRewardsController::CreateView(const std::shared_ptr<RewardAmount>& reward) {
    const Ref<RewardPrefab> view = CreateRewardView(*m_RewardPrefabService, reward, m_RewardPanel);
    // With no width the view stays unseen until `Uncover` widens it or `MoveToSummary` sets it to
    // full size.
    view->GetTransform()->SetLocalScale(EdgeOn);
    m_RewardPrefabs.push_back(view);
    return view;
}

void ChestRewardsController::MoveToSummary(const RewardPrefab& view) {
    view.GetTransform()->SetParent(m_SumarizePanel, Keep::LocalPlacement);
    view.GetTransform()->SetLocalScale(1);
}

void ChestRewardsController::ShowSummary() {
    m_Clickable = false;
    m_RewardPanel->SetObjectActive(false);
    m_SummaryFX->SetActive(true);
    // More rewards than its two rows hold make it wider, and smaller by as much.
    const int columns = std::max(m_SummaryColumns, (CountOf(m_Rewards) + 1) / 2);
    // With 4 columns and 10 rewards, 5 columns are needed and the scale is 0.8. The anchors run
    // from -0.125 to 1.125, a width of 1.25 parents, which scaled by 0.8 fills the parent exactly.
    // Up to 8 rewards the scale stays 1.
    const float scale = static_cast<float>(m_SummaryColumns) / columns;
    m_SumarizePanel->SetAnchors({0.5f - 0.5f / scale, 0}, {0.5f + 0.5f / scale, 1});
    m_SumarizePanel->SetSizeDelta({});
    m_SumarizePanel->SetLocalScale(Flat * scale);
    // The chest shrinks while the panel grows, and the button follows once the panel is done,
    // after 0.5 seconds.
    Tweens::NewSequence(this)
        .Append(Tweens::ScaleAxis(m_SumarizePanel, AxisY, scale, SummaryTime).SetEase(Ease::OutBack))
        .Join(Tweens::Scale(m_ChestAnimator->GetTransform(), 0, ChestLeavingTime))
        .Append(Tweens::ScaleAxis(m_ContinueButton, AxisY, 1, ButtonTime));
}

} // namespace Dorevi
