/*
 * Derives layout factors from the window or from My_ScreenSize, and squashes layers.
 */
#include "shell/ScreenFitting.h"

#include "shell/AppGlobals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

ScaleFactors windowScaleFactors()
{
    const gk::Size win = gk::Director::getInstance()->getWinSize();
    // The height factor is 1/1024: a 1536 x 2048 window gives 2 and 2.
    return ScaleFactors{win.width / 768, win.height * 0.0009765625f};
}

ScaleFactors canvasScaleFactors()
{
    const float w = My_ScreenSize.width;
    const float h = My_ScreenSize.height;
    // The longer side is measured against 1024: 1024 x 768 gives 1 and 1. Equal sides both use
    // 1024, so 768 x 768 gives 0.75 twice.
    return ScaleFactors{w / (w < h ? 768.f : 1024.f), h / (w > h ? 768.f : 1024.f)};
}

void squashLayer(gk::Layer* layer) { layer->setScaleY(kLayerSquash); }
