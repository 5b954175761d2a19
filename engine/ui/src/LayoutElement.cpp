/*
 * Answers how much room an object asks for and whether a layout group should place it. The size
 * queries all end in Get, which scans the object's components on every call and keeps no cache, so
 * changed values count at the next query. Axis 0 is the width, and the other axis is the height.
 * ForceRebuildLayoutImmediate passes a subtree on to UiSystem.
 */
#include "engine/ui/LayoutElement.h"

#include "ComponentKind.h"
#include "RectAccess.h"
#include "UiSystem.h"

#include <algorithm>

namespace Engine::UI
{
    namespace
    {
        enum class Property
        {
            Min,
            Preferred,
            Flexible,
        };

        // The closing -1 means "no opinion" to Get, the same as a negative value from an element.
        float Read(const ILayoutElement& element, Property property, int axis)
        {
            switch (property)
            {
            case Property::Min:
                return axis == 0 ? element.MinWidth() : element.MinHeight();
            case Property::Preferred:
                return axis == 0 ? element.PreferredWidth() : element.PreferredHeight();
            case Property::Flexible:
                return axis == 0 ? element.FlexibleWidth() : element.FlexibleHeight();
            }
            return -1;
        }

        // The winning value among the object's enabled elements: the highest priority with
        // an opinion (a value of 0 or more), the largest among equals; fallback otherwise.
        float Get(const SceneObject& object, Property property, int axis, float fallback)
        {
            float best = fallback;
            // Starting at the lowest int lets the first element with an opinion replace the
            // fallback, even with a negative priority.
            int bestPriority = std::numeric_limits<int>::min();
            for (size_t i = 0; i < object.ComponentCount(); ++i)
            {
                Component* component = object.GetComponentAt(i);
                const uint32_t kind = ComponentKind::Of(component);
                if ((kind & ComponentKind::LayoutElement) == 0 || !component->Enabled())
                    continue;
                // An element that opts out of layout gives no sizes either. The LayoutOverride bit
                // is what permits the static cast.
                if ((kind & ComponentKind::LayoutOverride) != 0 &&
                    static_cast<LayoutElement*>(component)->IgnoreLayout())
                    continue;
                const ILayoutElement* element = dynamic_cast<const ILayoutElement*>(component);
                const int priority = element->LayoutPriority();
                if (priority < bestPriority)
                    continue;
                const float value = Read(*element, property, axis);
                // This test has to come before bestPriority is raised, or an element without an
                // opinion would silence lower priorities. Given 30 at priority 0, -1 at priority 1
                // and 50 at priority 0, the -1 is skipped and the result is 50.
                if (value < 0)
                    continue;
                if (priority > bestPriority)
                {
                    best = value;
                    bestPriority = priority;
                }
                else if (value > best)
                {
                    best = value;
                }
            }
            return best;
        }
    } // namespace

    namespace LayoutUtility
    {
        float GetMinSize(const SceneObject& object, int axis)
        {
            return Get(object, Property::Min, axis, 0);
        }

        float GetPreferredSize(const SceneObject& object, int axis)
        {
            // Preferred never falls below the minimum: a minimum of 80 with a preferred size of 50
            // gives 80. The two may come from different components, since each property is
            // resolved separately.
            return std::max(GetMinSize(object, axis), Get(object, Property::Preferred, axis, 0));
        }

        float GetFlexibleSize(const SceneObject& object, int axis)
        {
            return Get(object, Property::Flexible, axis, 0);
        }

        float GetMinWidth(const SceneObject& object)
        {
            return GetMinSize(object, 0);
        }
        float GetPreferredWidth(const SceneObject& object)
        {
            return GetPreferredSize(object, 0);
        }
        float GetMinHeight(const SceneObject& object)
        {
            return GetMinSize(object, 1);
        }
        float GetPreferredHeight(const SceneObject& object)
        {
            return GetPreferredSize(object, 1);
        }

        // Tests the object's own active flag, not its parents'. A disabled LayoutElement cannot
        // exclude the object, because its IgnoreLayout is only asked when it is enabled.
        bool IsLaidOut(const SceneObject& object)
        {
            if (!object.ActiveSelf() || object.IsDestroyed() || !RectAccess::HasRect(object))
                return false;
            for (size_t i = 0; i < object.ComponentCount(); ++i)
            {
                Component* component = object.GetComponentAt(i);
                if ((ComponentKind::Of(component) & ComponentKind::LayoutOverride) != 0 && component->Enabled() &&
                    static_cast<LayoutElement*>(component)->IgnoreLayout())
                    return false;
            }
            return true;
        }
    } // namespace LayoutUtility

    namespace LayoutRebuilder
    {
        void MarkLayoutForRebuild(SceneObject*) {}

        void ForceRebuildLayoutImmediate(SceneObject* rect)
        {
            // Null and destroyed objects are ignored, so callers need not check first.
            if (rect != nullptr && !rect->IsDestroyed())
                UiSystem::LayoutSubtree(*rect);
        }
    } // namespace LayoutRebuilder
} // namespace Engine::UI
