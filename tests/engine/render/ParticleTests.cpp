/*
 * Tests particle systems by their counts, places and use of random numbers, spawning them from
 * short text descriptions and running frames.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using ParticleTest = Testing::EngineTest;

TEST_F(ParticleTest, EmitsItsBurstAndRateThenDiesOut) {
    const Ref<ParticleSystem> sparks = Spawn<ParticleSystem>(R"(
        ParticleSystem: {PlayOnEnable: false, Burst: 5, Rate: 21, Duration: 0.5, Lifetime: [1, 1.5]}
        children:
          Smoke: {ParticleSystem: {PlayOnEnable: false, Looping: true, Rate: 100, MaxParticles: 7}})");
    const Ref<ParticleSystem> smoke = sparks->GetTransform()->Child(0)->GetComponent<ParticleSystem>();
    Step(2);
    EXPECT_FALSE(sparks->IsPlaying());

    sparks->Play();
    RunSeconds(0.9f);
    // The burst of 5 and 21 * 0.5 = 10.5, of which 10 are whole; none has lived its least 1 s yet.
    // The smoke is held at its maximum.
    EXPECT_EQ(sparks->ParticleCount(), 15);
    EXPECT_EQ(smoke->ParticleCount(), 7);
    // At 2.1 s even a spark emitted at 0.5 s with the longest life of 1.5 s is gone.
    RunSeconds(1.2f);
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_TRUE(smoke->IsPlaying());
    // Called on the parent, it must stop the looping child too.
    sparks->Stop();
    RunSeconds(1.1f);
    EXPECT_FALSE(smoke->IsPlaying());
}

TEST_F(ParticleTest, ABurstInTheWorldStartsWhereTheEffectIsPlacedAndStaysBehind) {
    const Ref<ParticleSystem> system =
        Spawn<ParticleSystem>("ParticleSystem: {Burst: 1, WorldSpace: true, Speed: 2, Arc: 0, Lifetime: 5}");
    // Placed after spawning but before the first frame, so the burst must wait for that frame to
    // start at x = 3.
    system->GetTransform()->SetPosition({3, 0, 0});
    Step();
    system->GetTransform()->SetPosition({9, 9, 0});
    RunSeconds(1);
    EXPECT_LT(glm::distance(system->Particles().at(0).Position, Vector3(3, 2, 0)), 0.05f);
}

TEST_F(ParticleTest, LeavesTheRulesRandomNumbersAlone) {
    Random::Seed(7);
    const float first = Random::Fraction();
    Random::Seed(7);
    Spawn<ParticleSystem>("ParticleSystem: {Speed: [1, 2]}")->Emit(10);
    // The same seed gives the same number only if the emitted particles drew theirs from
    // elsewhere.
    EXPECT_EQ(Random::Fraction(), first);
}

} // namespace
