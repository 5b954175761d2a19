/*
 * Provides the row type and row template that the panel and screen tests share. A panel copies the
 * template, writes a position into the copy's Index and finds its button through IButtonPrefab to
 * listen for clicks.
 */
#pragma once

#include "game/Common/IButtonPrefab.h"

#include "framework/Interfaces/IIdentificable.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

#include <string>

namespace CommonTesting
{
    // A clickable 200 × 50 row that remembers the index it was set up with.
    class Row final : public Engine::Behaviour<Row>, public Scripts::Runtime::UI::Common::IButtonPrefab
    {
    public:
        Engine::ObjectRef<Engine::UI::Button> RowButton;
        // Stays -1 until a panel's SetupPrefab has run for this row.
        int Index = -1;

        Engine::UI::Button* Button() const override { return RowButton.Get(); }
    };

    // An inactive row template under the parent.
    inline Row* MakeRowTemplate(Engine::SceneObject* parent)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Row", parent);
        object->SetActive(false);
        auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
        // Anchors and pivot all sit at the top left corner, so the size delta below is the row's
        // full size and does not depend on the parent's size.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({200, 50});
        object->AddComponent<Engine::UI::Image>();
        auto* row = object->AddComponent<Row>();
        row->RowButton = object->AddComponent<Engine::UI::Button>();
        return row;
    }
} // namespace CommonTesting
