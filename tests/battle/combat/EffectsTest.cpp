/*
 * Checks the helpers behind battle effects: a pool that hands out copies of a prefab, a particle
 * shot at a target, and the blending of the dissolve. Each test spawns its objects from a short
 * description and then steps or runs time, because destruction and flight need frames to pass.
 */
#include "battle/effects/AnimationUnitDead.h"
#include "battle/effects/EffectPools.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace Dorevi;
using namespace Engine;

namespace {

using EffectsTest = Testing::ContentTest;

TEST_F(EffectsTest, TheNumberedPoolReusesItsOwnAndDestroysStrangers) {
    const auto pool = Spawn<EffectsPool>("EffectsPool: {EffectsPrefabs: [battle/effects/Hit], PreloadCount: 1}");
    const auto prefab = Content::Get<UnitEffectPrefab>("battle/effects/Hit");
    const Ref<Transform> stage = Spawn("rect: {size: 100}")->GetTransform();

    const auto first = pool->GetEffect(prefab, stage);
    EXPECT_TRUE(first->GetSceneObject()->IsActive());
    // The first copy is still out, so it must not be handed out twice; once released it is
    // switched off and comes back next.
    EXPECT_NE(pool->GetEffect(prefab), first);
    pool->Release(first);
    EXPECT_FALSE(first->GetSceneObject()->IsActive());
    EXPECT_EQ(pool->GetEffect(prefab), first);

    const auto stranger = Spawn<UnitEffectPrefab>("UnitEffectPrefab: {Lenght: 9}");
    pool->Release(stranger);
    Step();
    EXPECT_FALSE(stranger);
}

TEST_F(EffectsTest, AParticleFliesAtItsOwnSpeedAndLivesAsLongAsItsFlight) {
    const Ref<SceneObject> stage = Spawn(R"(
children:
  Spark:
    ParticleEmitPrefab: {Particles: ., DurationXDistance: 1, Lenght: 9}
    ParticleSystem: {Sprite: fx/star, Rate: 0}
  Aim: {}
)");
    const auto spark = stage->GetComponentInChildren<ParticleEmitPrefab>();
    const auto particles = spark->GetComponent<ParticleSystem>();
    const Ref<Transform> aim = stage->GetTransform()->Find("Aim");
    aim->SetLocalPosition({300, 300, 0});
    spark->Reset();

    // The aim at (300, 300) plus the offset of 100 makes a flight of 500 units from the origin,
    // and at 1 per unit that is 0.5 seconds, whatever Lenght says. The particle is therefore alive
    // at 0.4 and gone at 0.6. With a Rate of 0, the one counted comes from the shot.
    spark->Shoot(aim, {0, 100, 0}, {});
    EXPECT_FLOAT_EQ(spark->WaitTime(), 0.5f);
    RunSeconds(0.4f);
    EXPECT_EQ(particles->ParticleCount(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_EQ(spark->GetTransform()->LocalPosition(), Vector3(300, 400, 0));
}

TEST_F(EffectsTest, TheDissolveBlendsAdditivelyOnlyWhenAsked) {
    const auto dissolve = Spawn<AnimationUnitDead>("prefab: battle/effects/Dissolve");
    dissolve->GetSceneObject()->SetActive(true);
    const auto image = dissolve->GetComponent<Graphic>();
    for (const auto [additive, mode] : {std::pair(true, 1), {false, 10}}) {
        dissolve->SetAddBlendMode(additive);
        EXPECT_EQ(image->GetMaterial()->GetInt("MyDstMode"), mode) << additive;
    }
}

} // namespace
