/*
 * Builds a headless runtime, a list object with its content rectangle, and a separate row
 * template, and hands the row to the item details. The constructor only assembles these; a test
 * then calls Configure to choose axis and direction and to have the row measured. SetAxis and Axis
 * pick x or y from the current details, so they follow the latest Configure.
 */
#pragma once

#include "framework/Scrolling/InfinityScroller/ScrollerAnchorCalculations.h"
#include "framework/Scrolling/InfinityScroller/ScrollerItemDetails.h"
#include "framework/Scrolling/ScrollerDetails.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

namespace ScrollingTesting
{
    using namespace Korvel::Framework::Scrolling;
    using namespace Korvel::Framework::Scrolling::Infinity;
    using namespace Korvel::Framework::Scrolling::InfinityScroller;

    // A 500 x 500 scroll view with a content rectangle, one-axis geometry and a 100-long
    // row template.
    class ScrollingTest : public ::testing::Test
    {
    protected:
        // As a member it is ready before the constructor body creates the first object, and as the
        // first member it is destroyed last. The fixture itself deletes none of the raw pointers
        // below.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::SceneObject* viewObject = nullptr;
        Engine::UI::LayoutRect* viewRect = nullptr;
        Engine::UI::ScrollView* scrollView = nullptr;
        Engine::UI::LayoutRect* content = nullptr;
        Engine::SceneObject* rowTemplate = nullptr;
        ScrollerDetails* details = nullptr;
        ScrollerItemDetails* itemDetails = nullptr;

        ScrollingTest()
        {
            viewObject = Engine::SceneObject::Create("List");
            viewRect = viewObject->AddComponent<Engine::UI::LayoutRect>();
            viewRect->SetSizeDelta({500, 500});
            scrollView = viewObject->AddComponent<Engine::UI::ScrollView>();
            Engine::SceneObject* contentObject = Engine::SceneObject::Create("Content", viewObject);
            content = contentObject->AddComponent<Engine::UI::LayoutRect>();
            content->SetSizeDelta({500, 500});
            scrollView->SetContent(contentObject);
            rowTemplate = Engine::SceneObject::Create("Row");
            rowTemplate->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({100, 100});
            details = viewObject->AddComponent<ScrollerDetails>();
            itemDetails = viewObject->AddComponent<ScrollerItemDetails>();
            itemDetails->ItemReference = rowTemplate;
        }

        void Configure(InfinityType type, VerticalType vertical = VerticalType::TopToBottom,
                       HorizontalType horizontal = HorizontalType::LeftToRight)
        {
            details->ScrollType = type;
            details->VerticalType = vertical;
            details->HorizontalType = horizontal;
            // The direction fields are written before validation because ItemSize is measured
            // along the chosen axis: a row of 240 by 80 measures 240 in a horizontal list.
            details->OnValidate();
            itemDetails->OnValidate();
        }

        void SetAxis(float value)
        {
            // Changes a copy so that the other axis keeps its value. The conditional yields x or y
            // itself, not its value, which is why it can be assigned to.
            Engine::Vector2 position = content->AnchoredPosition();
            (details->IsHorizontal() ? position.x : position.y) = value;
            content->SetAnchoredPosition(position);
        }

        float Axis(Engine::Vector2 position) const { return details->IsHorizontal() ? position.x : position.y; }
    };
} // namespace ScrollingTesting
