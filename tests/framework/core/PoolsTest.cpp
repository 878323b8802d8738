/*
 * Takes copies out of object pools, gives them back and takes them again, comparing refs to tell a
 * reused copy from a new one. The scene pools are components: a test spawns one from text and lets
 * a step pass before it asks for copies. The copies carry a counter or a key, through which a test
 * sees when the pool touched them. A plain pool without a scene is checked for growth and for
 * taking an object back twice.
 */
#include "framework/core/Identity.h"
#include "framework/core/pooling/MonoPool.h"
#include "framework/core/pooling/PoolFast.h"
#include "framework/core/pooling/PrefabPool.h"
#include "framework/core/pooling/SceneObjectPool.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Zelkra;

namespace {

struct PooledSpark final : PoolableSceneObject, virtual IIdentificable {
    int Id() const override { return Key; }
    void SetId(int id) override { Key = id; }

    int Key = 0;
    int Resets = 0;
};
ENGINE_CLASS(PooledSpark, PoolableSceneObject);

struct SparkPrefabPool final : PrefabPool<PooledSpark> {
    // The fields set in the spawn text, EffectsPrefabs and PreloadCount, belong to the base, so
    // its description is included here.
    static void Describe(Class<SparkPrefabPool>& type) { type.Include<PrefabPool>(); }
    void ResetInstance(PooledSpark& spark) override { ++spark.Resets; }
};
ENGINE_CLASS(SparkPrefabPool, Component);

struct SparkMonoPool final : MonoPool<PooledSpark> {
    static void Describe(Class<SparkMonoPool>& type) { type.Include<MonoPool>(); }
};
ENGINE_CLASS(SparkMonoPool, Component);

class PoolsTest : public Testing::EngineTest {
protected:
    // Spark has both an offset and a scale, so that a test can see which of them a pooled copy
    // keeps.
    PoolsTest() {
        Content::AddFile("prefabs/Spark.yaml", "transform: {pos: [5, 5, 0], scale: 2}\nPooledSpark: {}");
        Content::AddFile("prefabs/Ember.yaml", "PooledSpark: {}");
    }

    Ref<Transform> m_Stage = SceneObject::Create("Stage")->GetTransform();
};

TEST_F(PoolsTest, APrefabPoolKeepsEachPrefabsCopiesApart) {
    const auto spark = Content::Get<PooledSpark>("Spark");
    const auto pool = Spawn<SparkPrefabPool>("SparkPrefabPool: {EffectsPrefabs: [Spark], PreloadCount: 1}");
    // Until a step has run the pool cannot serve a copy, and asking for one throws.
    EXPECT_THROW(pool->GetEffect(spark), Error);
    Step();

    const auto first = pool->GetEffect(spark, m_Stage);
    const auto second = pool->GetEffect(spark, m_Stage);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    // The prefab's offset of 5, 5 gives way to the parent's origin, while its scale of 2 stays.
    EXPECT_EQ(first->GetTransform()->LocalPosition(), Vector3());
    EXPECT_EQ(first->GetTransform()->LocalScale(), Vector3(2));

    // This copy stays active until the next step.
    pool->ReleaseInactive(first);
    pool->Release(second);
    pool->Release(second);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    Step();
    EXPECT_FALSE(first->IsActiveAndEnabled());
    // A copy that was never released already counts one reset, as the last check shows. The two
    // releases therefore added one, not two.
    EXPECT_EQ(second->Resets, 2);

    // Ember is not in EffectsPrefabs, yet it is served, and the parked sparks are not handed out
    // in its place.
    EXPECT_EQ(pool->GetEffect(Content::Get<PooledSpark>("Ember"))->GetSceneObject()->Name(), "Ember");
    EXPECT_TRUE(pool->GetEffect(spark) == second);
    EXPECT_TRUE(pool->GetEffect(spark) == first);
    EXPECT_EQ(pool->GetEffect(spark)->Resets, 1);
}

TEST_F(PoolsTest, AMonoPoolSetsUpBeforeItShowsAndGrowsWhenEmpty) {
    const auto pool = Spawn<SparkMonoPool>("SparkMonoPool: {Prefab: Spark, InitPoolSize: 1}");
    Step();
    // The callback sees the copy while it is still inactive, so it writes 2.
    const auto first = pool->Get(m_Stage, [](PooledSpark& spark) { spark.Key = spark.IsActiveAndEnabled() ? 1 : 2; });
    EXPECT_EQ(first->Key, 2);
    pool->ReleaseObject(m_Stage);
    pool->ReleaseObject(first);
    EXPECT_EQ(m_Stage->ChildCount(), 0);
    EXPECT_TRUE(pool->Get(m_Stage) == first);

    EXPECT_TRUE(pool->Get(m_Stage)->IsActiveAndEnabled());
    // The pool held one copy, which is in use again, so the second request made it grow by
    // GrowthStep and took one of the new ones. Had the two releases stored the first copy twice,
    // no growth would be seen.
    EXPECT_EQ(pool->GetTransform()->ChildCount(), SparkMonoPool::GrowthStep - 1);
}

TEST_F(PoolsTest, AnObjectParksItselfOnlyWhereThereIsAPool) {
    const auto take = [&](const char* name) {
        return PoolableSceneObjectFactory::GetInstance<PooledSpark>(name, m_Stage, {1, 2, 0});
    };
    EXPECT_FALSE(take("Missing"));
    const auto homeless = take("Spark");
    // With no pool in the scene this is a real destruction. The pool spawned afterwards does not
    // rescue the object, and the ref turns empty.
    homeless->Destroy();
    Spawn("SceneObjectPool: {}");
    Step();
    EXPECT_FALSE(homeless);

    const auto parked = take("Spark");
    // Now the same call only parks the object: the ref stays valid, and the next request returns
    // it, active and at the new position.
    parked->Destroy();
    EXPECT_FALSE(parked->IsActiveAndEnabled());
    EXPECT_TRUE(take("Spark") == parked);
    EXPECT_TRUE(parked->IsActiveAndEnabled());
    EXPECT_EQ(parked->GetTransform()->LocalPosition(), Vector3(1, 2, 0));
}

TEST(PoolFastTest, GrowsByItsStepAndTakesAnObjectBackOnce) {
    PoolFast<PoolObject> pool(1, 3);
    PoolObject& first = pool.GetInstance();
    pool.SetToPool(first);
    pool.SetToPool(first);
    EXPECT_EQ(&pool.GetInstance(), &first);
    EXPECT_NE(&pool.GetInstance(), &first);
    // One object at the start plus one growth step of 3. The second return of the same object
    // added nothing.
    EXPECT_EQ(pool.Size(), 4);
    // With no objects and a step of 0 there is nothing to hand out.
    EXPECT_THROW((PoolFast<PoolObject>(0, 0).GetInstance()), ArgumentError);
}

} // namespace
