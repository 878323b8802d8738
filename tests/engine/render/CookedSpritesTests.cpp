/*
 * Checks sprites that are loaded by name from the content and share a texture. Pixels are
 * therefore read at the sprite's own area within that texture, never from its corner. The second
 * test holds a sprite's colour ramp against the texels it stands for.
 */
#include "engine/render/ColorRamp.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using CookedSprites = Testing::EngineTest;

TEST_F(CookedSprites, AreFoundByNameTheRightWayUpInASharedTexture) {
    const auto fade = Content::Get<Sprite>("skin/fade");
    const Rect area = fade->TextureRect();
    const auto alphaAt = [&](float y) { return fade->GetTexture()->GetPixel(int(area.X), int(area.Y + y)).a; };
    EXPECT_GT(alphaAt(0), 0.95f);
    EXPECT_LT(alphaAt(area.Height - 1), 0.05f);

    const auto card = Content::Get<Sprite>("skin/card-rare");
    EXPECT_GT(card->Border().Bottom, card->Border().Top);
    EXPECT_EQ(card->GetTexture(), fade->GetTexture());
    EXPECT_FALSE(Content::Find<Sprite>("skin/none-such"));
}

TEST_F(CookedSprites, OfOneAxisKnowTheColoursOfTheirTexelsAlongIt) {
    const auto fade = Content::Get<Sprite>("skin/fade");
    ASSERT_TRUE(fade->Ramp());
    const ColorRamp& ramp = *fade->Ramp();
    EXPECT_EQ(ramp.Axis, 1);
    EXPECT_LT(ramp.Stops.size(), 8U);
    const Rect area = fade->TextureRect();
    const Vector2 size = fade->GetTexture()->Size();
    for (int row = 0; row < int(area.Height); ++row) {
        const Color texel = fade->GetTexture()->GetPixel(int(area.X), int(area.Y) + row);
        // Half a texel on is the texel's centre, and the division is by the whole texture's
        // height, as the ramp runs in texture coordinates. The tolerance is just over half a step
        // of an 8-bit channel.
        const Color shown = ramp.ColourAt((area.Y + row + 0.5f) / size.y);
        EXPECT_NEAR(shown.a, texel.a, 0.51f / 255) << row;
        EXPECT_NEAR(shown.r, texel.r, 0.51f / 255) << row;
    }
    EXPECT_FALSE(Content::Get<Sprite>("skin/card-rare")->Ramp());
}

} // namespace
