/*
 * Takes a box through landing, opening and giving way to its rewards, with animator triggers and
 * delayed calls. Enabling the panel starts the landing and resets what the last run left behind.
 * `Open` starts the opening animation, and `Uncover` then times the particles, the move aside and
 * the layout. `Init` has to supply the rewards before `Uncover` runs.
 */
#include "ui/rewards/opening/RewardBoxPanel.h"

#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/logging/Logging.h"
#include "ui/rewards/views/RewardLayout.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

namespace {

const Logger s_Log = LoggingConfiguration::GetLogger<RewardBoxPanel>();

constexpr float AsideX = -400;
// In seconds.
constexpr float LandingTime = 0.6f;
constexpr float EmittingTime = 1;
constexpr float MovingTime = 0.2f;
constexpr float LayoutDelay = 1.5f;

} // namespace

void RewardBoxPanel::Describe(Class<RewardBoxPanel>& type) {
    type.Required("BoxAnimator", &RewardBoxPanel::m_BoxAnimator)
        .Required("RewadrdSpawnPArticles", &RewardBoxPanel::m_RewadrdSpawnPArticles)
        .Required("RewardLayout", &RewardBoxPanel::m_RewardLayout)
        .Required("OpenButon", &RewardBoxPanel::m_OpenButon)
        .Method("Open", &RewardBoxPanel::Open)
        .Method("Uncover", &RewardBoxPanel::Uncover);
}
ENGINE_CLASS(RewardBoxPanel, Component);

void RewardBoxPanel::WhenEnabled() {
    m_OpenButon->SetActive(false);
    m_RewardLayout->Clear();
    const Ref<Transform> box = m_BoxAnimator->GetTransform();
    Tweens::Kill(box);
    // Puts X back to 0, since `Uncover` moves the box to -400, and keeps Y and Z.
    box->SetLocalPosition(box->LocalPosition() * Vector3(0, 1, 1));
    m_BoxAnimator->SetTrigger("Land");
    After(LandingTime, [this] { m_OpenButon->SetActive(true); });
}

void RewardBoxPanel::Open() {
    m_BoxAnimator->SetTrigger("Open");
    m_OpenButon->SetActive(false);
}

void RewardBoxPanel::Uncover() {
    s_Log.Debug("Uncover");
    m_RewadrdSpawnPArticles->Emit(1);
    for (int index = 1; index < CountOf(m_Rewards); ++index) {
        // Spreads the remaining particles over one second: four rewards emit at 0, 0.25, 0.5 and
        // 0.75 seconds.
        After(EmittingTime * index / CountOf(m_Rewards), [this] { m_RewadrdSpawnPArticles->Emit(1); });
    }
    After(EmittingTime, [this] {
        Tweens::LocalMoveAxis(m_BoxAnimator->GetTransform(), 0, AsideX, MovingTime).SetOwner(this).OnComplete([this] {
            m_BoxAnimator->SetTrigger("Hide");
        });
    });
    // The box starts moving at 1 second and arrives at 1.2, so the row appears after it has left
    // the middle.
    After(LayoutDelay, [this] { m_RewardLayout->SpawnRewards(m_Rewards); });
}

} // namespace Dorevi
