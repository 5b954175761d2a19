#pragma once

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"

// What the challenges screen's template and the challenges' information templates share.
namespace Scripts::Runtime::Challenges::TemplateParts
{
    inline const Engine::Color RowColor{0.27f, 0.31f, 0.4f, 1};
    inline const Engine::Color Gold{1, 0.85f, 0.3f, 1};

    // Children one under another, as wide as the column, each as high as it asks.
    inline Engine::UI::VerticalLayout* Column(Engine::SceneObject* object, float spacing = 10)
    {
        auto* layout = object->AddComponent<Engine::UI::VerticalLayout>();
        layout->SetSpacing(spacing);
        layout->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
        layout->SetChildControlWidth(true);
        layout->SetChildControlHeight(true);
        layout->SetChildForceExpandWidth(true);
        layout->SetChildForceExpandHeight(false);
        return layout;
    }
} // namespace Scripts::Runtime::Challenges::TemplateParts
