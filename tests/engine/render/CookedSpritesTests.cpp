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

} // namespace
