// The spa's coverage model: 129 hidden points spread over the face, each with an invisible marker whose
// box is the point's hit box, and a covered-flag per point and tool. A mask or a rinse is finished when
// every marker of the tool in hand is hidden.
//
// | Tool                     | picked up               | each move                                        |
// |--------------------------|-------------------------|--------------------------------------------------|
// | 1 bubble brush           | Reset_Hidden_Points(1)  | cover column 1, uncover column 2                 |
// | 2 shower, bubble page    | Reset_Hidden_Points(2)  | bubble mask done: cover 2; else uncover 1        |
// | 3 snow brush             | Reset_Hidden_Points(3)  | cover column 3, uncover column 4                 |
// | 4 shower, snow page      | Reset_Hidden_Points(4)  | snow mask done: cover 4; else uncover 3          |
// | 14 spray                 | (page 5 shows column 12)| cover column 14                                  |

#include "spa/SpaView.h"

#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Spa.h"

namespace {

// Design units, y up: large y is the forehead. Neighbours lie 15 to 30 units apart; the eye openings
// are left free.
constexpr gk::Vec2 kHiddenPoints[SpaView::kHiddenPointCount] = {
    // 0-41: face outline, from the top of the forehead clockwise: right cheek down, chin, left cheek up
    {344.18, 703.7},
    {367.09, 699.6},
    {390.11, 697.65},
    {417.01, 699.6},
    {440.81, 700.15},
    {464.54, 698.63},
    {487.64, 692.97},
    {507.86, 680.72},
    {522.72, 662.15},
    {531.48, 640.1},
    {535.67, 616.58},
    {536.75, 592.82},
    {535.98, 568.93},
    {533.4, 545.25},
    {528.67, 521.99},
    {521.71, 499.2},
    {512.65, 477.22},
    {501.09, 456.23},
    {487.37, 436.9},
    {471.78, 418.89},
    {454.65, 402.36},
    {436.11, 387.34},
    {416.56, 373.77},
    {395.12, 363.27},
    {372.06, 357.25},
    {346.12, 360.08},
    {322.23, 370.82},
    {301.61, 387.08},
    {284.3, 407.01},
    {270.41, 429.14},
    {260.45, 453.52},
    {253.54, 478.88},
    {249.89, 504.94},
    {248.7, 531.22},
    {248.44, 557.52},
    {248.33, 583.97},
    {249.59, 608.75},
    {254.41, 632.96},
    {263.59, 656.02},
    {277.61, 676.39},
    {296.59, 692.41},
    {319.49, 701.51},
    // 42-59: forehead: a row left to right, a row back
    {316.19, 678.63},
    {343.1, 685.76},
    {365.14, 680.79},
    {389, 679},
    {413, 680.8},
    {437, 681.5},
    {461, 680.2},
    {484, 673},
    {503, 657},
    {490, 647},
    {472, 660.5},
    {449, 664.3},
    {425, 664.6},
    {401, 663.3},
    {377, 663.4},
    {354, 666.4},
    {330, 667.2},
    {305, 653.5},
    // 60-68: between forehead and eyes
    {405.02, 647.73},
    {429.01, 647.73},
    {456.89, 647.73},
    {480, 631.5},
    {381, 647.2},
    {357, 649.5},
    {333, 651},
    {310, 633.5},
    {287, 610},
    // 69-82: nose
    {369.03, 618.77},
    {385.03, 610.77},
    {403.07, 593.91},
    {409.44, 621.05},
    {375.56, 583.75},
    {403.93, 567.48},
    {377.5, 553.65},
    {408.33, 538.25},
    {386.68, 524.14},
    {374.7, 494.42},
    {403.05, 503.77},
    {396.06, 476.9},
    {377.69, 457.02},
    {409.89, 455.02},
    // 83-97: cheek on the screen's left
    {361.14, 527.99},
    {339.1, 521.08},
    {316.19, 520},
    {281.03, 636.46},
    {337.95, 626.05},
    {346.45, 603.52},
    {316.35, 602.5},
    {345.56, 578.65},
    {346.1, 550.74},
    {278.78, 515.24},
    {341.18, 494.77},
    {301.18, 495.04},
    {286.4, 468.72},
    {317.94, 469.25},
    {349.27, 465.58},
    // 98-110: mouth and chin
    {331.1, 422.09},
    {345.15, 401.13},
    {359.09, 388.16},
    {299.36, 434.07},
    {316.78, 404.17},
    {331.05, 440.68},
    {359.4, 430.81},
    {377.92, 411.74},
    {397.63, 428.76},
    {408.75, 400.83},
    {427.31, 422.2},
    {449.07, 436.87},
    {384.95, 385.77},
    // 111-128: cheek on the screen's right
    {426.95, 486.07},
    {427.93, 510.92},
    {435.92, 526.91},
    {448.28, 620.35},
    {507.94, 623.14},
    {510.73, 595.8},
    {477.4, 607.72},
    {437.15, 595.45},
    {431.13, 561.13},
    {520.35, 559.27},
    {509.71, 534.14},
    {494.46, 518.59},
    {471.17, 517.26},
    {453.23, 530.02},
    {457, 493.5},
    {489.72, 490.74},
    {472.94, 465.24},
    {443.04, 463.73},
};

constexpr int kMarkerZ = 20;
// A marker sits this far left of and below its point.
constexpr gk::Vec2 kMarkerOffset{40, 60};

}  // namespace

bool SpaView::Arrange_Hidden_Points()
{
    for (int i = 0; i < kHiddenPointCount; ++i) {
        hiddenPoints[i] = at(kHiddenPoints[i].x, kHiddenPoints[i].y);
    }
    for (int i = 0; i < kHiddenPointCount; ++i) {
        gk::Sprite* marker = gk::Sprite::create(gamedata::spa::kPimpleBase);
        if (!marker) {
            return false;
        }
        marker->setScaleX(POSX);
        marker->setScaleY(POSY);
        marker->setOpacity(0);
        marker->setPosition(hiddenPoints[i].x - kMarkerOffset.x * POSX, hiddenPoints[i].y - kMarkerOffset.y * POSY);
        addChild(marker, kMarkerZ);
        hiddenPointMarkers[i] = marker;
    }
    return true;
}

void SpaView::InterSect_Hidden_Points(gk::Sprite* sprite)
{
    const gk::Rect box = sprite->getBoundingBox();
    for (int i = 0; i < kHiddenPointCount; ++i) {
        if (box.intersectsRect(hiddenPointMarkers[i]->getBoundingBox())) {
            hiddenPointMarkers[i]->setVisible(false);
            pointCovered[i][currentTool] = true;
        }
    }
}

void SpaView::InterSect_Hidden_Points2(gk::Sprite* sprite, int column)
{
    const gk::Rect box = sprite->getBoundingBox();
    for (int i = 0; i < kHiddenPointCount; ++i) {
        if (box.intersectsRect(hiddenPointMarkers[i]->getBoundingBox())) {
            pointCovered[i][column] = false;
        }
    }
}

void SpaView::Reset_Hidden_Points(int column)
{
    for (int i = 0; i < kHiddenPointCount; ++i) {
        hiddenPointMarkers[i]->setVisible(!pointCovered[i][column]);
    }
}

void SpaView::Reset_All_Hidden_Points(int column)
{
    for (int i = 0; i < kHiddenPointCount; ++i) {
        hiddenPointMarkers[i]->setVisible(true);
        pointCovered[i][column] = false;
    }
}

bool SpaView::Check_Hidden_Points()
{
    int hidden = 0;
    for (const gk::Sprite* marker : hiddenPointMarkers) {
        hidden += marker->isVisible() ? 0 : 1;
    }
    gk::log("%d of %lu", hidden, static_cast<unsigned long>(kHiddenPointCount));
    return hidden == kHiddenPointCount;
}
