// The bath's tree, for both characters: what is drawn over what, the parked
// nodes; and the shower spray's file by window size.
#include <algorithm>

#include "bath_fixture.h"

using bathtest::BathTest;

namespace {

// Checks how a fresh bath is built, by reading its nodes' child order, z orders, positions and
// files. Settle is false, so SetUp returns after the scene's first frame with the shelf still
// sliding in, which the start-state test relies on. What differs between the characters comes from
// who(), so one test body serves both. The spray test stands apart: it uses BathTest directly,
// runs once, and makes its own view for each window size.
class BathLayout : public bathtest::BathBothOf<false> {};
BATH_FOR_BOTH(BathLayout);

// Place in the parent's child list, where a later child counts as drawn higher. A node that is not
// a child of this parent gets the list's size, one past the last index.
int drawIndex(stage::Node* parent, stage::Node* child) {
    const auto& c = parent->getChildren();
    return static_cast<int>(std::find(c.begin(), c.end(), child) - c.begin());
}

TEST_P(BathLayout, TheCharacterStandsBetweenTheTubHalvesUnderTheShelfAndTheHand) {
    stage::Node* background = bath->getChildren().front();
    EXPECT_EQ(background->describeFile(), "Phase1_BG.png");
    std::vector<stage::Node*> bottomToTop = {background,       bath->tubBack,    bath->bodyLayer,
                                             bath->tubWater,   bath->tubFront,   bath->shelfStrip,
                                             bath->hint.node()};
    // Comparing neighbours is enough to fix the whole order; a failure prints i, the index of the
    // upper node of the pair.
    for (size_t i = 1; i < bottomToTop.size(); ++i)
        EXPECT_LT(drawIndex(bath, bottomToTop[i - 1]), drawIndex(bath, bottomToTop[i])) << i;
    EXPECT_EQ(bath->shelfStrip->getZOrder(), 5);
    EXPECT_EQ(bath->hint.node()->getZOrder(), 6);
    // Inside the breathing layer: body, face, eyes; the drops over the head.
    EXPECT_EQ(bath->body[0]->getParent(), bath->limbLayer);
    EXPECT_EQ(bath->shampooDrops->getZOrder(), 7);
    EXPECT_EQ(bath->hairLayer->getZOrder(), who().hairZ);
    EXPECT_EQ(bath->hairLayer->getRotation(), who().hairRotation);
    // The face and eyes lie over the hair, or the hair over them.
    bool hairUnder = drawIndex(bath->headLayer, bath->hairLayer) < drawIndex(bath->headLayer, bath->face());
    // Rhino has hairZ 1, so the hair must come after the face; Elephant has 0, so before it.
    EXPECT_EQ(hairUnder, who().hairZ == 0);
}

TEST_P(BathLayout, StartsWithTheLatherHiddenTheToysParkedAndTheShelfSliding) {
    EXPECT_EQ(visibleLather(), 0);
    // Lather 4 to 9 lie on the places of 1 to 3.
    for (int k = 4; k <= 9; ++k)
        EXPECT_EQ(bath->bodyLather(k)->getPosition(), bath->bodyLather((k - 1) % 3 + 1)->getPosition()) << k;
    EXPECT_EQ(bath->bodyLather(60)->getPosition(), who().lastBodyLather);
    EXPECT_EQ(bath->headLather(6)->getPosition(), who().sixthHeadLather);
    EXPECT_EQ(bath->toy(2)->getPositionX(), 460000);
    EXPECT_EQ(bath->toy(3)->getPositionX(), 4000000);
    EXPECT_FALSE(bath->toy(1)->isVisible());
    EXPECT_EQ(bath->face()->describeFile(), who().faceArrival);
    EXPECT_EQ(bath->eyeBlink()->describeFile(), who().lidsOpen);
    EXPECT_EQ(bath->dirtMask != nullptr, who().hasDirt);
    // Both bounds are strict: the strip is under way but not yet home, while shelfPage already
    // reads 1.
    EXPECT_GT(bath->shelfStrip->getPositionX(), -1536);
    EXPECT_LT(bath->shelfStrip->getPositionX(), 0);
    EXPECT_EQ(bath->shelfPage, 1);
    EXPECT_EQ(bath->hint.node()->getPositionY(), 180) << "the tap hint";
    seconds(2);
    EXPECT_EQ(bath->shelfStrip->getPositionX(), 0);
}

TEST_F(BathTest, TheShowerSprayFileFollowsTheWindowSize) {
    struct Case {
        stage::Size frame;
        const char* file;
    };
    // The third size is one pixel short in height and the fourth has the sides swapped, so neither
    // gets the retina file.
    for (Case c : {Case{{1536, 2048}, "watershower_retina.plist"}, Case{{768, 1024}, "WaterShower.plist"},
                   Case{{1536, 2047}, "WaterShower.plist"}, Case{{2048, 1536}, "WaterShower.plist"}}) {
        start(c.frame);
        BathView* view = BathView::create();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->showerSpray->describeFile(), c.file) << c.frame.width << " x " << c.frame.height;
    }
}

}  // namespace
