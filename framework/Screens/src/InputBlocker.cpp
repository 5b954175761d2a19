/*
 * Switches the object that blocks input on and off and fits it to a parent rectangle.
 */
#include "framework/Screens/InputBlocker.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Extensions/RectTransformExtensions.h"

#include <stdexcept>

namespace Korvel::Framework::Screens
{
    void InputBlocker::SetBlocker(bool active)
    {
        Engine::SceneObject* object = Owner();
        if (object == nullptr)
            return;
        object->SetActive(active);
        // As the last sibling it lies in front of the other children of its parent.
        if (active)
            object->SetAsLastSibling();
    }

    void InputBlocker::SetParent(Engine::UI::LayoutRect* parent)
    {
        // A missing owner and a transform that is no layout rectangle both end in the exception
        // below.
        auto* rect = Owner() != nullptr ? dynamic_cast<Engine::UI::LayoutRect*>(Owner()->GetTransform()) : nullptr;
        if (rect == nullptr)
            throw std::logic_error("The input blocker '" + Name() + "' needs a layout rectangle.");
        Korvel::Framework::Core::Extensions::RectTransformExtensions::SetAndStretchToParentSize(rect, parent);
    }
} // namespace Korvel::Framework::Screens
