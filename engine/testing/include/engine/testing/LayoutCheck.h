#pragma once

#include "engine/core/Rect.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace Engine::Testing
{
    // One thing wrong with a laid-out interface: the element's path from the checked root
    // ("Root/Panel/Button") and what is wrong with it.
    struct LayoutFault
    {
        std::string Path;
        std::string What;
    };

    // Which rules a check applies: where things lie and whether texts fit, or also whether the
    // screen reads as finished to a player (tests whose screens have their pictures and texts).
    enum class LayoutRules
    {
        Placement,
        Finished,
    };

    // Checks the shown part of a laid-out interface tree (screen points, bottom-left origin):
    //   - every shown control lies inside `bounds` (the canvas, or its safe area);
    //   - no two shown controls overlap, unless one is inside the other (a badge on its button)
    //     or the later-drawn one's branch, below the parent they share, holds a tap-catching
    //     graphic over the overlap (a popup's backdrop over its screen);
    //   - every shown text fits its box at the size it is drawn with (no line dropped, cut or
    //     running out of the box);
    //   - no shown element with content (a graphic, a non-empty text, a control) has a zero or
    //     negative width or height;
    // and with the finished rules also:
    //   - no picture element draws what stands in for a missing picture (a placeholder sprite,
    //     or a plain white box for an image without a sprite or a raw image without a texture);
    //   - no text reads as a code's word: untranslated ("[Not Localized] ..."), a term id
    //     ("Label/Level") or a code name ("MagicArrow", "magic_arrow", "Combat::Unit");
    //   - every button a player can see has a label or an icon;
    //   - no text's letters are drawn over another's, unless a plate or picture drawn between
    //     them hides the one under;
    //   - no graphic is drawn over a control it does not belong to, unless a backdrop drawn
    //     first takes the taps there, or it takes them over the whole control itself.
    // Inactive objects, disabled components, faded-out groups and elements clipped away by a
    // mask count as not shown.
    std::vector<LayoutFault> CheckLayout(const SceneObject& root, Rect bounds,
                                         LayoutRules rules = LayoutRules::Placement);

    // The faults one to a line, "path: what".
    std::string Describe(const std::vector<LayoutFault>& faults);
} // namespace Engine::Testing
