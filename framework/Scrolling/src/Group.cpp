/*
 * Makes one page of a paged list from a template: the copy is parented, named, reset in scale and
 * offsets, and told its index and column count where it has the components for them.
 */
#include "framework/Scrolling/Group.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>
#include <cstdio>

namespace Korvel::Framework::Scrolling
{
    namespace
    {
        // Pads to at least two digits; 7 gives "07" and 100 stays "100".
        std::string TwoDigits(int value)
        {
            char text[16];
            std::snprintf(text, sizeof text, "%02d", value);
            return text;
        }
    } // namespace

    Engine::SceneObject* Group::CreateGroup(const Engine::SceneObject* groupTemplate, Engine::SceneObject* groupsParent,
                                            int groupIndex, int columnsPerGroup)
    {
        Engine::SceneObject* clone = Engine::Instantiate(groupTemplate, nullptr, false);
        clone->GetTransform()->SetLocalPosition({});
        clone->GetTransform()->SetParent(groupsParent != nullptr ? groupsParent->GetTransform() : nullptr, true);
        // Names count from 1 while Index counts from 0, so page 0 is "Group-01".
        clone->SetName("Group-" + TwoDigits(groupIndex + 1));
        // Set after the parent, so that the scale of 1 holds relative to the new parent.
        clone->GetTransform()->SetLocalScale({1, 1, 1});
        if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(clone->GetTransform()))
        {
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        if (auto* group = clone->GetComponent<Group>())
            group->Index = groupIndex;
        if (auto* grid = clone->GetComponent<Engine::UI::GridLayout>())
        {
            grid->SetConstraint(Engine::UI::GridLayout::Constraint::FixedColumnCount);
            // A count of zero or less becomes one column.
            grid->SetConstraintCount(std::max(columnsPerGroup, 1));
        }
        return clone;
    }
} // namespace Korvel::Framework::Scrolling
