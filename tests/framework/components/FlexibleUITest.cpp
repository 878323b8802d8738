/*
 * Checks that a skinned button takes its sprite from a skin asset and keeps its child objects in
 * line with what that skin asks for.
 */
#include "framework/components/skins/FlexibleUI.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Zelkra;

namespace {

using FlexibleUITest = Testing::ContentTest;

TEST_F(FlexibleUITest, AButtonFallsBackOnTheFirstSkinAndFollowsItsChildren) {
    const auto skin = Content::Get<FlexibleUIData>("ButtonSkins")->GetButtonSkin(ButtonType::Default);
    const auto button = Spawn<FlexibleUIButton>("{rect: {}, Button: {}, FlexibleUIButton: {SkinData: ButtonSkins, "
                                                "ButtonType: Decline}, children: {Text: {Text: {}}}}");
    // The button asks for the Decline type but ends up with the Default skin's sprite, and the
    // text child it was spawned with is no longer found.
    EXPECT_EQ(button->GetComponentInChildren<Image>()->GetSprite(), skin->DefaultSprite);
    EXPECT_FALSE(button->GetComponentInChildren<Text>());

    skin->WithText = skin->WithIcon = true;
    button->OnSkinUI();
    // Applying the skin twice must not add the children twice.
    button->OnSkinUI();
    EXPECT_EQ(button->GetTransform()->ChildCount(), 3);
    EXPECT_EQ(skin->Create()->GetTransform()->Find("Icon")->GetRect()->Size(), Vector2(50));
}

} // namespace
