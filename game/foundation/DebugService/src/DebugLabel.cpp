/*
 * Builds a bordered text label at the top left of its own canvas and can later refit it to the
 * screen width. BuildDebugLabel nests three objects, Frame, Box and Text, and returns just the
 * text. FitDebugLabel finds the frame again by climbing two parents from that text, so a change to
 * the nesting must be made in both.
 */
#include "game/DebugService/DebugLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Scripts::Runtime::DebugService
{
    namespace
    {
        // Above the game's screens, the debug screen and the loading screen.
        constexpr int SortingOrder = 120;
        constexpr float Height = 40;
        constexpr float Frame = 2;
        const Engine::Color TextColour{1, 0.92156863f, 0.015686275f, 1};

        // Stretches the object over its parent and pulls each edge in by inset. With Frame at 2,
        // the box inside the 40-high frame is 36 high and the text 32.
        Engine::UI::LayoutRect* Inset(Engine::SceneObject* object, float inset)
        {
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetOffsetMin({inset, inset});
            rect->SetOffsetMax({-inset, -inset});
            return rect;
        }
    } // namespace

    Engine::UI::Text* BuildDebugLabel(Engine::SceneObject& owner, float leadingSpace, float width)
    {
        if (owner.GetComponent<Engine::UI::LayoutRect>() == nullptr)
            owner.AddComponent<Engine::UI::LayoutRect>();
        auto* canvas = owner.AddComponent<Engine::UI::Canvas>();
        canvas->SetSortingOrder(SortingOrder);

        Engine::SceneObject* frame = Engine::SceneObject::Create("Frame", &owner);
        auto* frameRect = frame->AddComponent<Engine::UI::LayoutRect>();
        frameRect->SetAnchorMin({0, 1});
        frameRect->SetAnchorMax({0, 1});
        frameRect->SetPivot({0, 1});
        frameRect->SetSizeDelta({width, Height});
        frameRect->SetAnchoredPosition({leadingSpace, 0});
        auto* border = frame->AddComponent<Engine::UI::Image>();
        border->SetColor(TextColour);
        // Raycasts are off on all three graphics, so the label does not take clicks meant for what
        // lies under it.
        border->SetRaycastTarget(false);

        Engine::SceneObject* box = Engine::SceneObject::Create("Box", frame);
        Inset(box, Frame);
        auto* fill = box->AddComponent<Engine::UI::Image>();
        fill->SetColor({0, 0, 0, 0.7f});
        fill->SetRaycastTarget(false);

        Engine::SceneObject* line = Engine::SceneObject::Create("Text", box);
        Inset(line, Frame);
        auto* text = line->AddComponent<Engine::UI::Text>();
        text->SetFontSize(20);
        text->SetFontStyle(Engine::UI::FontStyle::Bold);
        text->SetColor(TextColour);
        text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(8);
        text->SetResizeTextMaxSize(20);
        text->SetRaycastTarget(false);
        return text;
    }

    void FitDebugLabel(Engine::UI::Text& label, float leadingSpace, float width, float screenWidth)
    {
        Engine::SceneObject* box = label.Owner()->Parent();
        Engine::SceneObject* frame = box != nullptr ? box->Parent() : nullptr;
        auto* rect = frame != nullptr ? frame->GetComponent<Engine::UI::LayoutRect>() : nullptr;
        if (rect == nullptr)
            return;
        // With width 200 and leadingSpace 100, a screen of 250 gives a label of 200 at x 50, and a
        // screen of 150 gives one of 150 at x 0. Neither limit may be negative, as std::clamp
        // needs a lower bound no greater than its upper one.
        const float fitted = std::clamp(screenWidth, 0.0f, width);
        rect->SetSizeDelta({fitted, Height});
        rect->SetAnchoredPosition({std::clamp(screenWidth - fitted, 0.0f, leadingSpace), 0});
    }
} // namespace Scripts::Runtime::DebugService
