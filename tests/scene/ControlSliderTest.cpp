// The slider: clamping, the value-changed event on every set and while dragging, and a rotated slider.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SceneTestSupport.h"
#include "engine/scene/ControlSlider.h"

namespace gk::test {
namespace {

// Puts a recording layer behind the slider to show which touches get past it. With a track 200
// wide and a range of 0 to 255, one canvas unit along the unscaled track is worth 1.275.
class Sliders : public SceneTest {
protected:
    void SetUp() override
    {
        // The base setup comes first, since the textures and the running scene below build on it.
        SceneTest::SetUp();
        makeTexture("sliderTrack.png", 200, 20);
        makeTexture("sliderProgress.png", 200, 20);
        makeTexture("sliderThumb.png", 30, 40);
        layer = RecordingLayer::create();
        runScene(layer);
    }
    ControlSlider* make(std::vector<float>* events)
    {
        ControlSlider* slider = ControlSlider::create("sliderTrack.png", "sliderProgress.png", "sliderThumb.png");
        slider->setMinimumValue(0.f);
        slider->setMaximumValue(255.f);
        slider->setValue(0.f);
        // Attached after the initial values are set, so the list holds none of the setup's own
        // events. A null list leaves the slider without a callback.
        if (events) slider->setValueChangedCallback([events](ControlSlider* s) { events->push_back(s->getValue()); });
        return slider;
    }
    RecordingLayer* layer = nullptr;
};

TEST_F(Sliders, ValuesAreClampedAndEverySetFiresTheEvent)
{
    std::vector<float> events;
    ControlSlider* slider = make(&events);
    const float inf = std::numeric_limits<float>::infinity();
    // 5.9 stays 5.9, so values are not rounded to whole steps. Not a number fails every
    // comparison, so an ordinary clamp alone could let it through.
    const std::pair<float, float> cases[] = {{5.9f, 5.9f}, {300.f, 255.f},       {-4.f, 0.f}, {inf, 255.f},
                                             {-inf, 0.f},  {std::nanf(""), 0.f}, {0.f, 0.f},  {128.f, 128.f}};
    for (auto [set, got] : cases) {
        slider->setValue(set);
        EXPECT_FLOAT_EQ(slider->getValue(), got) << set;
    }
    EXPECT_EQ(events, (std::vector<float>{5.9f, 255.f, 0.f, 255.f, 0.f, 0.f, 0.f, 128.f}))
        << "setting the same value fires too; not a number reads as the minimum";

    // A narrower range re-clamps the value and reports it.
    slider->setMaximumValue(100.f);
    EXPECT_FLOAT_EQ(slider->getValue(), 100.f);
    EXPECT_FLOAT_EQ(events.back(), 100.f);
    // The minimum passes the maximum of 100, so the maximum is pushed to one above it, 151, and
    // the value rises from 100 to 150. The range is never left empty or inverted.
    slider->setMinimumValue(150.f);
    EXPECT_FLOAT_EQ(slider->getMaximumValue(), 151.f);
    EXPECT_FLOAT_EQ(slider->getValue(), 150.f);
}

TEST_F(Sliders, TheThumbAndProgressFollowTheValue)
{
    ControlSlider* slider = make(nullptr);
    // Half the range lands at half the track: 127.5 / 255 * 200 = 100.
    slider->setValue(127.5f);
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPosition().x, 100.f);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 100.f);
    slider->setValue(255.f);
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPosition().x, 200.f);
    // The width comes from the track and the height from the taller thumb, so the touch area
    // covers both.
    EXPECT_EQ(slider->getContentSize(), (Size{200, 40}));
}

TEST_F(Sliders, DraggingTheThumbFiresWhileMovingAndKeepsTheTouchFromTheLayer)
{
    std::vector<float> events;
    ControlSlider* slider = make(&events);
    slider->setPosition(384, 500);  // spans x 284 .. 484
    layer->addChild(slider);
    events.clear();
    touch("down", {284, 500});
    // 334 is 50 from the left end, so 50 / 200 * 255 = 63.75. The change in y has no effect on the
    // value.
    touch("move", {334, 505});
    touch("move", {600, 505});  // past the end: clamped to the maximum
    touch("up", {600, 505});
    // One event for the press and one for each move; lifting the finger adds none.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FLOAT_EQ(events[0], 0.f);
    EXPECT_FLOAT_EQ(events[1], 63.75f);
    EXPECT_FLOAT_EQ(events[2], 255.f);
    EXPECT_TRUE(layer->events.empty());

    // 100 above the centre, far outside the height of 40, so the touch falls through to the layer.
    touch("down", {384, 600});  // off the slider
    touch("up", {384, 600});
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began:1", "ended:1"}));
}

TEST_F(Sliders, ARotatedSliderWorksAlongItsOwnAxisWithItsMinimumAtTheBottom)
{
    std::vector<float> events;
    ControlSlider* slider = make(&events);
    // Turns the slider's own x axis to point up, so a higher touch means a larger value.
    slider->setRotation(-90.f);
    // The track is now 200 * 0.6 = 120 long, which gives 510 - 60 to 510 + 60 in the layer's
    // units.
    slider->setScale(0.6f);
    slider->setPosition(270, 510);  // track spans canvas y 450 .. 570
    layer->addChild(slider);
    layer->setScaleY(0.85f);
    events.clear();
    // The layer shrinks about its middle at 512, so layer y 450 appears at 512 - 62 * 0.85 =
    // 459.3. The slider has to undo both transforms to find the value.
    auto canvasY = [](float layerY) { return 512.f + (layerY - 512.f) * 0.85f; };
    touch("down", {272, canvasY(450)});
    touch("move", {265, canvasY(510)});
    touch("move", {270, canvasY(570)});
    touch("up", {270, canvasY(570)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_NEAR(events[0], 0.f, 0.05f);
    EXPECT_NEAR(events[1], 127.5f, 0.05f);
    EXPECT_NEAR(events[2], 255.f, 0.05f);

    slider->setPosition(20000, 20000);  // parked: out of reach
    touch("down", {270, canvasY(510)});
    touch("up", {270, canvasY(510)});
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Sliders, AFingerThatBeginsAgainWithoutEverLiftingStartsANewDrag)
{
    std::vector<float> events;
    ControlSlider* slider = make(&events);
    slider->setPosition(300, 300);  // track spans canvas x 200 .. 400
    layer->addChild(slider);
    events.clear();
    touch("down", {250, 300});
    // The platform reports the same finger landing again (its lift was lost): a fresh drag, not a
    // slider that waits forever for an end that will not come.
    touch("down", {350, 300});
    touch("move", {400, 300});
    touch("up", {400, 300});
    // Distances 50, 150 and 200 along the track give 63.75, 191.25 and 255, so the second press
    // sets the value just as the first did.
    EXPECT_EQ(events, (std::vector<float>{63.75f, 191.25f, 255.f}));
    EXPECT_FALSE(slider->isSelected());
    EXPECT_TRUE(layer->events.empty());
}

TEST_F(Sliders, MissingPicturesGiveNoSlider)
{
    RecordingLogSink sink;
    // The other two pictures exist from the setup, so the missing one alone makes the creation
    // fail, with a single error.
    EXPECT_EQ(ControlSlider::create("sliderTrack.png", "nope.png", "sliderThumb.png"), nullptr);
    EXPECT_EQ(sink.errors.size(), 1u);
}

}  // namespace
}  // namespace gk::test
