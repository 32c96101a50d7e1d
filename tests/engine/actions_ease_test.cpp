// Easing: the curves at a few points against values worked out by hand from
// the published equations, and the wrappers driving real actions.
#include <functional>
#include <vector>

#include "engine/actions/actions.h"
#include "fixture.h"

using namespace stage;

namespace {

// One row of the table below. std::function gives one type to plain one-argument curves such as
// backIn and to lambdas that fix a second argument, such as the exponent of powerIn.
struct CurvePoint {
    const char* name;
    std::function<float(float)> curve;
    float t, expected;
};

TEST(EaseCurves, PublishedValues) {
    // The rows can be checked by hand. powerOut 3 at 0.25 is 1 - 0.75^3 = 1 - 0.421875 = 0.578125,
    // and powerInOut 3 at 0.25 is half of 0.5^3, so 0.0625. bounceIn at 0.25 is 1 -
    // bounceOut(0.75) = 0.02734375. Values below 0 or above 1 are right for back and elastic,
    // which leave the range on purpose.
    const std::vector<CurvePoint> points = {
        {"powerIn 3", [](float t) { return ease::powerIn(t, 3); }, 0.5f, 0.125f},
        {"powerOut 3", [](float t) { return ease::powerOut(t, 3); }, 0.5f, 0.875f},
        {"powerOut 3", [](float t) { return ease::powerOut(t, 3); }, 0.25f, 0.578125f},
        {"powerInOut 3", [](float t) { return ease::powerInOut(t, 3); }, 0.25f, 0.0625f},
        {"powerInOut 3", [](float t) { return ease::powerInOut(t, 3); }, 0.75f, 0.9375f},
        {"backIn", ease::backIn, 0.5f, -0.0876975f},
        {"backIn", ease::backIn, 0.75f, 0.1825903f},
        {"backOut", ease::backOut, 0.5f, 1.0876975f},
        {"backOut", ease::backOut, 0.25f, 0.8174097f},
        {"backInOut", ease::backInOut, 0.25f, -0.0996818f},
        {"backInOut", ease::backInOut, 0.75f, 1.0996818f},
        {"elasticIn", [](float t) { return ease::elasticIn(t); }, 0.5f, -0.015625f},
        {"elasticIn", [](float t) { return ease::elasticIn(t); }, 0.75f, 0.0883883f},
        {"elasticIn 0.45", [](float t) { return ease::elasticIn(t, 0.45f); }, 0.75f, -0.1661158f},
        {"elasticOut", [](float t) { return ease::elasticOut(t); }, 0.25f, 0.9116117f},
        {"elasticOut", [](float t) { return ease::elasticOut(t); }, 0.5f, 1.015625f},
        {"elasticInOut", [](float t) { return ease::elasticInOut(t); }, 0.25f, -0.0078125f},
        {"elasticInOut", [](float t) { return ease::elasticInOut(t); }, 0.75f, 1.0078125f},
        {"bounceOut", ease::bounceOut, 0.25f, 0.47265625f},
        {"bounceOut", ease::bounceOut, 0.5f, 0.765625f},
        {"bounceOut", ease::bounceOut, 0.75f, 0.97265625f},
        {"bounceIn", ease::bounceIn, 0.25f, 0.02734375f},
        {"bounceIn", ease::bounceIn, 0.75f, 0.52734375f},
        {"bounceInOut", ease::bounceInOut, 0.25f, 0.1171875f},
        {"sineIn", ease::sineIn, 0.5f, 0.2928932f},
        {"sineOut", ease::sineOut, 0.25f, 0.3826834f},
        {"sineInOut", ease::sineInOut, 0.25f, 0.1464466f},
        {"exponentialIn", ease::exponentialIn, 0.5f, 0.03125f},
        {"exponentialOut", ease::exponentialOut, 0.25f, 0.8232233f},
        {"exponentialInOut", ease::exponentialInOut, 0.25f, 0.015625f},
    };
    for (const auto& p : points) {
        // All rows share the one expectation below, and several share a name, so a failure needs
        // both the name and t to point at its row.
        SCOPED_TRACE(testing::Message() << p.name << " at " << p.t);
        EXPECT_NEAR(p.curve(p.t), p.expected, 1e-6);
    }
}

TEST(EaseCurves, AllStartAtZeroEndAtOneAndInOutIsSymmetric) {
    // The three variants of one curve, kept together because out and in-out are checked against
    // their own in curve or themselves.
    struct Family {
        const char* name;
        std::function<float(float)> in, out, inOut;
    };
    const std::vector<Family> families = {
        {"power 2.5", [](float t) { return ease::powerIn(t, 2.5f); }, [](float t) { return ease::powerOut(t, 2.5f); },
         [](float t) { return ease::powerInOut(t, 2.5f); }},
        {"back", ease::backIn, ease::backOut, ease::backInOut},
        {"elastic", [](float t) { return ease::elasticIn(t); }, [](float t) { return ease::elasticOut(t); },
         [](float t) { return ease::elasticInOut(t); }},
        {"bounce", ease::bounceIn, ease::bounceOut, ease::bounceInOut},
        {"sine", ease::sineIn, ease::sineOut, ease::sineInOut},
        {"exponential", ease::exponentialIn, ease::exponentialOut, ease::exponentialInOut},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(f.name);
        for (const auto& c : {f.in, f.out, f.inOut}) {
            // The start is looser than the end because the exponential formula 2^(10(t - 1)) gives
            // 2^-10, about 0.00098, at t = 0 and not a true zero.
            EXPECT_NEAR(c(0), 0, 1e-3);
            EXPECT_NEAR(c(1), 1, 1e-6);
        }
        // Points below one half are enough: each check also evaluates 1 - t, so 0.1, 0.3 and 0.45
        // bring in 0.9, 0.7 and 0.55.
        for (float t : {0.1f, 0.3f, 0.45f}) {
            // Out is In played backwards; in-out is point-symmetric about the middle.
            EXPECT_NEAR(f.out(t), 1 - f.in(1 - t), 1e-5);
            EXPECT_NEAR(f.inOut(1 - t), 1 - f.inOut(t), 1e-5);
        }
    }
}

// Gives each test a running scene with one empty layer. Tests hang their nodes on it with add()
// and then step time by hand with frames().
class EaseActionTest : public stagetest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up must come first: it configures the director and renderer that runScene()
        // then uses to run a frame.
        EngineTest::SetUp();
        layer = runScene();
    }
    Node* add() {
        Node* n = Node::create();
        layer->addChild(n);
        return n;
    }
    Layer* layer = nullptr;
};

TEST_F(EaseActionTest, WrappersDriveTheInnerActionAndLandExactly) {
    struct Case {
        const char* name;
        // Takes the plain move and returns it wrapped; the result is the common base type so that
        // all wrappers fit one table.
        std::function<Action*(ActionInterval*)> wrap;
        float atHalf;  // x halfway, of a move by 100
    };
    // Each value is the curve at 0.5 times 100: EaseIn 2 gives 0.5^2 * 100 = 25, EaseExponentialIn
    // 2^-5 * 100 = 3.125. The back and elastic-out rows lie outside 0 to 100, so a wrapper that
    // clamped its progress would fail here.
    const std::vector<Case> cases = {
        {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 25},
        {"EaseOut 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 75},
        {"EaseInOut 3", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 50},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 108.76975f},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -8.76975f},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 101.5625f},
        {"EaseElasticIn 0.45", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.45f); }, 2.3938889f},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 76.5625f},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 70.710678f},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 3.125f},
        // The generic wrappers add no easing.
        {"EaseElastic", [](ActionInterval* a) { return EaseElastic::create(a); }, 50},
        {"EaseBounce", [](ActionInterval* a) { return EaseBounce::create(a); }, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = add();
        // 0.3 and 100.3 have no exact binary form, so start plus distance may miss the target by a
        // rounding step. The exact comparison at the end would show that.
        n->setPosition(0.3f, 0);
        n->runAction(c.wrap(MoveTo::create(1, {100.3f, 0})));
        // 30 frames of 1/60 s are half of the one-second move.
        frames(30);
        EXPECT_NEAR(n->getPositionX(), c.atHalf + 0.3f, 2e-2);
        frames(30);
        EXPECT_EQ(n->getPositionX(), 100.3f);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST_F(EaseActionTest, BackOutOvershootsThenSettles) {
    Node* n = add();
    // From the default scale 1 to 2 in 30 frames. The curve peaks at about 1.1, so the scale
    // should reach about 2.1; the limit of 2.05 leaves room for the peak falling between two
    // frames.
    n->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 2)));
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        peak = std::max(peak, n->getScale());
    }
    EXPECT_GT(peak, 2.05f);  // about 10 % of the way beyond
    EXPECT_EQ(n->getScale(), 2);
}

TEST_F(EaseActionTest, EasedSequenceOvershootGoesToItsLastItem) {
    Node* n = add();
    int calls = 0;
    // An overshoot of a tenth is 0.1 s past the end of the one-second sequence. The second move
    // then stands at 0.6 / 0.5 = 1.2 of its way, which puts x near 50 + 60 = 110.
    n->runAction(EaseBackOut::create(Sequence::create(
        {MoveBy::create(0.5f, {50, 0}), MoveBy::create(0.5f, {50, 0}), CallFunc::create([&calls] { ++calls; })})));
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        peak = std::max(peak, n->getPositionX());
    }
    EXPECT_GT(peak, 105);
    EXPECT_EQ(n->getPositionX(), 100);
    // The eased progress first passes 1 after about 0.37 s and stays above it until the end, so
    // the callback must not fire again on the frames in between.
    EXPECT_EQ(calls, 1);
}

TEST_F(EaseActionTest, ReverseSwapsInAndOut) {
    auto* in = EaseIn::create(MoveBy::create(1, {100, 0}), 2);
    // The cast gives null both for a missing reverse and for one of another type. The assertion
    // stops the test before the pointer is run.
    auto* back = dynamic_cast<EaseOut*>(in->reverse());
    ASSERT_NE(back, nullptr);
    EXPECT_NE(dynamic_cast<EaseBounceOut*>(EaseBounceIn::create(DelayTime::create(1))->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<EaseElasticIn*>(EaseElasticOut::create(DelayTime::create(1), 0.4f)->reverse()), nullptr);
    // The inner MoveTo has no reverse, so the wrapper has nothing to wrap and returns null too.
    EXPECT_EQ(EaseSineIn::create(MoveTo::create(1, {1, 1}))->reverse(), nullptr);

    Node* n = add();
    n->runAction(back);
    frames(30);
    // EaseOut 2 is at 0.75 halfway, so the reversed move stands at -75. Had the reverse kept
    // EaseIn, it would be -25.
    EXPECT_NEAR(n->getPositionX(), -75, 1e-2);
}

// A null inner action makes create() return null, so a failed inner create() can be passed
// straight on and shows up in the result.
TEST_F(EaseActionTest, NullInnerGivesNull) {
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseElastic::create(nullptr), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

}  // namespace
