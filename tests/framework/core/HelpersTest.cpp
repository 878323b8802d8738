/*
 * Checks the small helpers that other code builds on: random choice, list operations, outline and
 * path geometry, rectangles, asset tables, singletons, object searches and seeded numbers. Most
 * tests feed in literal values and pin the edges: empty lists, indexes out of range, requests for
 * too many items, repeated ids. Those that need assets describe them as text and load them before
 * looking them up.
 */
#include "engine/canvas/Image.h"
#include "framework/assets/AssetTable.h"
#include "framework/assets/IdTables.h"
#include "framework/assets/ResourceLoaderManager.h"
#include "framework/assets/RuntimeSet.h"
#include "framework/assets/ScriptableEnum.h"
#include "framework/core/Randomization.h"
#include "framework/core/Singleton.h"
#include "framework/core/extensions/ListExtensions.h"
#include "framework/core/extensions/MonoExtensions.h"
#include "framework/core/extensions/ObjectExtensions.h"
#include "framework/core/helpers/MathHelper.h"
#include "framework/core/tools/AssetMigration.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Zelkra;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using HelpersTest = Testing::EngineTest;

TEST_F(HelpersTest, AWeightedChoiceFollowsProbabilitiesThatSumToOne) {
    int counts[3] = {};
    for (int draw = 0; draw < 2000; ++draw) {
        ++counts[ProbabilityItemSelector::Select<int>({{0, 0.75}, {1, 0}, {2, 0.25}}).Value];
    }
    // 0.75 of 2000 draws is 1500. The spread is about 19, so a margin of 80 is roughly four times
    // that and a chance failure is rare.
    EXPECT_NEAR(counts[0], 1500, 80);
    EXPECT_EQ(counts[1], 0);

    // The sum may miss 1 by a little: 0.99 and 1.012 pass, while 0.98 and 1.02 are refused.
    for (const double sum : {0.99, 1.012}) {
        EXPECT_EQ(ProbabilityItemSelector::SelectIndex({sum}), 0u);
    }
    for (const double sum : {0.0, 0.98, 1.02}) {
        EXPECT_THROW(ProbabilityItemSelector::SelectIndex({sum}), ArgumentError);
    }
}

TEST_F(HelpersTest, SelectingLeavesTheListAndPickingEmptiesIt) {
    using namespace ListExtensions;
    std::vector list{1, 2, 2, 3};
    EXPECT_THAT(DistinctBy(list, std::identity()), ElementsAre(1, 2, 3));
    // Asking for 9 of 4 gives all four, each once, and leaves the list as it was.
    EXPECT_THAT(SelectRandom(list, 9), UnorderedElementsAre(1, 2, 2, 3));
    EXPECT_EQ(PickRandom(list, 1).size(), 1u);
    // The pick above took one item out, so three are left, and this takes them all.
    EXPECT_EQ(PickRandom(list, 9).size(), 3u);
    EXPECT_TRUE(list.empty());
    // An empty list gives the default value of its type, 0 for an int, and doesn't throw.
    EXPECT_EQ(SelectRandom(list), 0);
}

TEST_F(HelpersTest, ListCopiesLeaveTheSourceAsItIs) {
    using namespace ListExtensions;
    const std::vector list{1, 2, 3};
    EXPECT_THAT(RemoveAt(list, 0), ElementsAre(2, 3));
    EXPECT_THAT(RemoveAt(list, 2), ElementsAre(1, 2));
    // The first index on either side of the valid range 0 to 2.
    for (const int outside : {-1, 3}) {
        EXPECT_THROW(RemoveAt(list, outside), ArgumentError) << outside;
    }
    EXPECT_THAT(Shuffle(list), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(RandomFromList(list, 5), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(RandomFromList(std::vector<int>{}, 5), testing::IsEmpty());
    EXPECT_THAT(list, ElementsAre(1, 2, 3));

    std::string visited;
    ForEachWithindex(list, [&](int element, int position) { visited += Format("{0}@{1} ", element, position); });
    EXPECT_EQ(visited, "1@0 2@1 3@2 ");
}

TEST(MathHelperTest, WalksOutlinesAndPaths) {
    using namespace MathHelper;
    // An open path of two legs, 2 long in all. Progress 0.75 is a distance of 1.5, so (1, 0.5).
    // Progress 1.5 runs on past the end in the last direction to (1, 2), or wraps to 0.5 and gives
    // (1, 0) when the last argument is true. A path that starts with the same point twice must
    // still give that point.
    const std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // Outlines start at the top left and run clockwise, with y going down. By distance, 0.25 of a
    // perimeter of 6 is 1.5 along the top. In the uniform form each side takes a quarter, so 0.375
    // is halfway down the right side, and 1.625 wraps to 0.625, halfway along the bottom. The
    // circle takes a full turn as 6.28, so a width of 100 gives 100 * sin(6.28) = -0.3185.
    const std::pair<Vector2, Vector2> cases[] = {
        {{Modulo(2, 1), Modulo(0.999995f, 1)}, {1, 1}},
        {GetRectPosition(2, 1, 0.25f), {1.5f, 0}},
        {GetRectPosition(2, 1, 11 / 12.0f), {0, -0.5f}},
        {GetRectPositionUniform(2, 1, 0.375f), {2, -0.5f}},
        {GetRectPositionUniform(2, 1, 1.625f), {1, -1}},
        {GetCirclePosition(100, 1, 1), {-0.31853f, 1}},
        {GetLinePosition(path, 0.75f, false), {1, 0.5f}},
        {GetLinePosition(path, 1.5f, false), {1, 2}},
        {GetLinePosition(path, 1.5f, true), {1, 0}},
        {GetLinePosition({path[1], path[1], path[2]}, 0, false), {1, 0}},
        {VectorDirectionFromPosition({}, {3, 4, 0}), {0.6f, 0.8f}},
    };
    for (const auto& [point, expected] : cases) {
        EXPECT_LT(glm::distance(point, expected), 1e-3f) << point.x << ", " << point.y;
    }
}

TEST(MathHelperTest, ComparesTurnsAndSplitsProgress) {
    using namespace MathHelper;
    // Only x and y are compared: z differs here by 10 and is ignored. A difference of 0.000009
    // still counts as equal, 0.0001 doesn't.
    EXPECT_TRUE(EqVector({1, 2, 3}, {1.000009f, 2, -7}));
    EXPECT_FALSE(EqVector({1, 2, 0}, {1, 2.0001f, 0}));
    // From (1, 1) to (1, 3) points straight up, 90 degrees, and the offset of 10 is added to that.
    EXPECT_NEAR(RotationFromVectors({1, 1, 0}, {1, 3, 0}, 10).z, 100, 1e-4f);
    EXPECT_NEAR(RotationFromVectors({}, {-1, 0, 0}, 0).z, 180, 1e-4f);

    // The delay is shared among the gaps and the rest among the parts: for 4 parts, (1 - 0.2) / 4
    // = 0.2 each and 0.2 / 3 = 0.0667 between them. With 0 or 1 part there is no gap, so the whole
    // progress goes to one part.
    const std::tuple<unsigned, float, float, float> splits[] = {
        {0, 0.2f, 1, 0}, {1, 0.2f, 1, 0}, {4, 0.2f, 0.2f, 0.0667f}};
    for (const auto& [split, delay, progress, pause] : splits) {
        const Spliting spliting = GetDistribution(split, delay);
        EXPECT_NEAR(spliting.ProgressDistribution, progress, 1e-4f) << split;
        EXPECT_NEAR(spliting.DelayDistribution, pause, 1e-4f) << split;
    }
}

TEST_F(HelpersTest, RectanglesKeepOrTakeAPlace) {
    const auto root = Spawn(R"(
rect: {size: [800, 600]}
children:
  A: {rect: {anchor: top-left, pos: [40, -40], size: [100, 50]}}
  B: {rect: {anchor: bottom, pos: [7, 9], size: [30, 30]}})");
    const auto a = root->GetTransform()->Child(0)->GetRect();
    const auto b = root->GetTransform()->Child(1)->GetRect();

    const auto corners = a->WorldCorners();
    // Moving the pivot alone would shift the rectangle, so its position has to be corrected for
    // the corners to stay where they were.
    MonoExtensions::SetPivot(*a, {1, 0});
    EXPECT_EQ(a->WorldCorners(), corners);
    // The two hang on different anchors, so the position of one has to be converted before it
    // means the same place for the other.
    b->SetAnchoredPosition(MonoExtensions::SwitchToUiRect(*a, *b));
    EXPECT_EQ(b->Position(), a->Position());
    MonoExtensions::SetFillParent(a);
    EXPECT_EQ(a->WorldCorners(), root->GetRect()->WorldCorners());
}

TEST_F(HelpersTest, TablesGiveTheFirstMatchOrTheirDefault) {
    // Id 3 is listed twice and the first entry, red, must win; id 4 is missing and gets the
    // default.
    AddAssets(R"(
Sides: {class: IdBasedColor, Default: "#000", IdColor: [{Id: 3, Color: "#f00"}, {Id: 3, Color: "#00f"}]}
States: {class: ProgressStateBasedColor, Locked: "#000"})");
    // The loader takes in only this class, so States exists as an asset and still isn't found in
    // the table.
    const auto table = Spawn<ScriptableAssetLoader>("ScriptableAssetLoader: {RuntimeScriptableAssets: IdBasedColor}");

    EXPECT_EQ(table->GetAll<Asset>().size(), 1u);
    EXPECT_EQ(table->Get<IdBasedColor>("Sides")->GetColor(3), (Color{1, 0, 0, 1}));
    EXPECT_EQ(table->Get<IdBasedColor>("Sides")->GetColor(4), Color::Black());
    EXPECT_THROW(table->Get<IdBasedGraphic>("Sides"), Error);
    EXPECT_THAT([&] { table->Get<Asset>("States"); },
                testing::ThrowsMessage<Error>(testing::StrEq("States Scriptable object not found in runtime DB")));
}

TEST_F(HelpersTest, ASingletonComesBackUntilTheGameQuits) {
    // Static, because the keeper is destroyed with the game and its finding has to be read
    // afterwards.
    static bool s_FoundWhileQuitting;
    struct Keeper final : SingletonMono<Keeper> {
        // Asking for the instance while the game quits must give nothing; otherwise a new object
        // would be made during the teardown.
        void WhenDestroyed() override { s_FoundWhileQuitting = m_Quitting && Instance(); }
        void WhenQuitting() override {
            SingletonMono::WhenQuitting();
            m_Quitting = true;
        }
        bool m_Quitting = false;
    };
    const auto first = Keeper::Instance();
    EXPECT_TRUE(Keeper::Instance() == first);
    ObjectExtensions::DestroySave(first->GetSceneObject());
    // The destruction takes effect with the step. After it the old reference reads as empty, and
    // the next request makes a new keeper.
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Keeper::Instance());

    Relaunch();
    EXPECT_FALSE(s_FoundWhileQuitting);
    EXPECT_TRUE(Keeper::Instance());
}

TEST(AssetMigrationTest, APathSetsOnlyFieldsOfInnerObjects) {
    using namespace ExpressionsExtenstions;
    Value data = Json::Parse(R"({"Time":1,"Timing":{"Ease":2}})");
    // A path without a dot names a field of the outermost object, which is refused. Reading such a
    // path works, as the third call shows by copying Time into Ease.
    EXPECT_FALSE(SetPropertyValue(data, "Time", 5));
    EXPECT_FALSE(SetPropertyValue(data, "Missing.Ease", 5));
    EXPECT_TRUE(SetPropertyValue(data, "Timing.Ease", GetPropertyValue(data, "Time")));
    EXPECT_EQ(Json::Print(data), R"({"Time":1,"Timing":{"Ease":1}})");
}

TEST_F(HelpersTest, SearchesFindObjectsByTagNameAndClass) {
    using namespace MonoExtensions;
    const auto root = Spawn(R"(
name: Root
rect: {}
Image: {}
children:
  b: {tag: Flag, rect: {}, Image: {}}
  Off: {tag: Flag, active: false, rect: {}, Image: {}}
  A: {tag: Flag})");
    // Takes components and plain scene objects alike: whatever can give its scene object is named
    // through that, the rest directly.
    const auto names = [](const auto& found) {
        std::string text;
        for (const auto& each : found) {
            if constexpr (requires { each->GetSceneObject(); }) {
                text += each->GetSceneObject()->Name() + " ";
            } else {
                text += each->Name() + " ";
            }
        }
        return text;
    };
    const Ref<Transform> first = FindChildByTag(root->GetTransform(), "Flag");
    // The search by tag follows the order of the children, so it gives b, while the sorted search
    // below puts A first. Neither sorted search returns the inactive object.
    ASSERT_TRUE(first == root->GetTransform()->Find("b"));
    EXPECT_FALSE(GetComponentInChildrenByName<Image>(*root, "Off"));
    EXPECT_EQ(names(FindSortedWithTag("Flag")), "A b ");
    EXPECT_EQ(names(FindSortedOfType<Image>()), "b Root ");
    // The root is found both as the object itself and in the search through its children, so it
    // comes twice. Callers that act once per object have to expect such repeats.
    EXPECT_EQ(names(ObjectExtensions::GetComponentsWithChildren<Image>(*root, Search::IncludeInactive)),
              "Root b Off Root ");
    EXPECT_EQ(names(ObjectExtensions::GetComponentsInHierarchy<Image>(*first->GetSceneObject())),
              "Root Root b Root Root ");
}

class Season final : public ScriptableEnum<Season> {
public:
    static void Describe(Class<Season>& type) { type.Include<ScriptableEnum>(); }
};
// The registration is what lets the asset text below name the class.
ENGINE_CLASS(Season, Asset);

class Seasons final : public RuntimeSet<Ref<Season>> {
public:
    static void Describe(Class<Seasons>& type) { type.Include<RuntimeSet>(); }
};
ENGINE_CLASS(Seasons, Asset);

TEST_F(HelpersTest, ARuntimeSetBeginsWithItsContentAndHoldsEachItemOnce) {
    // The set starts with Autumn already in it, so adding both seasons must give two items and not
    // three.
    AddAssets("{Spring: {class: Season, Id: 1}, Autumn: {class: Season}, Seen: {class: Seasons, Objects: [Autumn]}}");
    const Ref<Seasons> seen = ResourceLoaderManager::Instance().Load<Seasons>("Seen");
    for (const Ref<Season>& season : Season::GetAll()) {
        seen->Add(season);
    }
    ASSERT_EQ(seen->Get().size(), 2u);
    seen->Remove(Season::GetByName("Autumn"));
    ASSERT_EQ(seen->Get().size(), 1u);
    EXPECT_EQ(seen->Get().front()->Id(), 1);
}

TEST_F(HelpersTest, ASeededGeneratorRepeatsItselfAndStaysInRange) {
    SeedRandom first(7), second(7);
    for (int draw = 0; draw < 100; ++draw) {
        const float value = first.Range(2.0f, 3.0f);
        EXPECT_EQ(value, second.Range(2.0f, 3.0f));
        // A margin of 0.5 around 2.5 is exactly the range from 2 to 3.
        EXPECT_NEAR(value, 2.5f, 0.5f);
    }
    EXPECT_NE(first.Value(), first.Value());
}

} // namespace
