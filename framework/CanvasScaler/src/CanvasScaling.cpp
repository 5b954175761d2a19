/*
 * Computes where the reference canvas goes on a screen and which bars fill the margins, using
 * nothing but its arguments. Compute derives scale, centred margins and shift; Bars takes that
 * result and converts the margins from pixels to canvas units.
 */
#include "CanvasScaling.h"

namespace Korvel::Framework::Core::CanvasScaler::Scaling
{
    float GetOffset(float defaultOffset, float shiftMin, float shiftMax)
    {
        const float d = defaultOffset;
        // A margin wider than both strips already clears them, so no shift is needed. Otherwise
        // the shortfalls are set against each other: margin 50, bottom strip 100 and top strip 0
        // give 50 - 0 = 50 upwards.
        if (d > 0 && d > shiftMin && d > shiftMax)
            return 0;
        return (d < shiftMin ? shiftMin - d : 0.0f) - (d < shiftMax ? shiftMax - d : 0.0f);
    }

    Result Compute(const Input& input)
    {
        Result result;
        float w = input.screenWidth;
        float h = input.screenHeight;
        float left = 0;
        float shiftYBottom = input.shiftYBottom;
        if (input.safeArea)
        {
            w = input.safeArea->width;
            h = input.safeArea->height;
            left = input.safeArea->x;
            shiftYBottom = input.safeArea->y;
        }
        result.screenWidth = w;
        result.screenHeight = h;
        result.left = left;
        result.shiftYBottom = shiftYBottom;
        // Half the height in pixels, which lets pixel measures such as shiftY serve as positions.
        result.orthographicSize = h / 2;

        // The strips must leave some height, because the aspect ratio divides by it.
        const float usable = h - shiftYBottom - input.shiftYTop;
        float sx = (w - left) / input.refrenceWidth;
        float sy = usable / input.refrenceHeight;
        const float ratio = w / usable;
        // Too wide: the canvas is narrowed to the limit. With no left inset, 2400 by 1000 has
        // ratio 2.4, and a maximum of 2.3 gives a canvas 2300 wide. Too narrow: the height is cut
        // instead, so 1500 by 1000 with a minimum of 1.59 gives about 943.
        if (ratio > input.maximumAspectRatio)
            sx = sx * input.maximumAspectRatio / ratio;
        else if (ratio < input.minimumAspectRatio)
            sy = (input.refrenceWidth / input.refrenceHeight) * (sx / input.minimumAspectRatio);
        result.canvasScaleX = sx;
        result.canvasScaleY = sy;

        result.defaultOffsetX = (w - sx * input.refrenceWidth) / 2;
        // Measured against the full height, so this margin includes the strips.
        result.defaultOffsetY = (h - sy * input.refrenceHeight) / 2;
        result.shiftY = GetOffset(result.defaultOffsetY, shiftYBottom, input.shiftYTop);
        result.shiftX = input.safeArea ? GetOffset(result.defaultOffsetX, left, 0) : input.previousShiftX;
        return result;
    }

    std::array<Bar, 4> Bars(const Result& r, float refrenceWidth, float refrenceHeight, float defaultZ,
                            bool enlargeSideBars)
    {
        const float sx = r.canvasScaleX;
        const float sy = r.canvasScaleY;
        std::array<Bar, 4> bars{};

        // The shift moves margin from top to bottom. With offset 50 and shift 50 the top bar is 0
        // and the bottom one 100 pixels, or 50 units at a scale of 2.
        const float topHeight = (r.defaultOffsetY - r.shiftY) / sy;
        bars[0] = {
            "~Top", {r.screenWidth / sx, topHeight, 1}, {0, refrenceHeight / 2 + topHeight / 2, defaultZ}, topHeight};
        const float bottomHeight = (r.defaultOffsetY + r.shiftY) / sy;
        bars[1] = {"~Bottom",
                   {r.screenWidth / sx, bottomHeight, 1},
                   {0, -(refrenceHeight / 2 + bottomHeight / 2), defaultZ},
                   bottomHeight};

        float sideWidth = r.defaultOffsetX / sx;
        float sideHeight = refrenceHeight;
        float sideDepth = 1;
        if (enlargeSideBars)
        {
            // The positions below use the enlarged width, so a bar grows outwards and its inner
            // edge stays on the canvas edge. A width of 0 remains 0.
            sideWidth *= 2.5f;
            sideHeight *= 2.5f;
            sideDepth *= 2.5f;
        }
        bars[2] = {"~Left",
                   {sideWidth, sideHeight, sideDepth},
                   {-(refrenceWidth / 2 + sideWidth / 2), 0, defaultZ},
                   sideWidth};
        bars[3] = {
            "~Right", {sideWidth, sideHeight, sideDepth}, {refrenceWidth / 2 + sideWidth / 2, 0, defaultZ}, sideWidth};
        return bars;
    }
} // namespace Korvel::Framework::Core::CanvasScaler::Scaling
