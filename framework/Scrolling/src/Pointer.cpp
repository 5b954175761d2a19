/*
 * Handles one clickable page marker and builds new markers from a template. Start finds the button
 * and image if they are not assigned and routes clicks through Click to OnPointerClick.
 * CreatePointer can also attach an action of the caller's to the button, which is how ScrollSlider
 * learns of a click.
 */
#include "framework/Scrolling/Pointer.h"

#include "framework/Scrolling/Group.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"

#include <cstdio>

namespace Korvel::Framework::Scrolling
{
    void Pointer::Start()
    {
        if (Button.Get() == nullptr)
            Button = GetComponentInChildren<Engine::UI::Button>(true);
        if (Image.Get() == nullptr)
            Image = GetComponentInChildren<Engine::UI::Image>(true);
        if (Button.Get() != nullptr)
            Button->onClick.AddListener({this, &Pointer::Click});
    }

    void Pointer::Click()
    {
        OnPointerClick->Invoke(this, Index);
    }

    // Does nothing until both the image and Graphics are set.
    void Pointer::SetState(bool active)
    {
        if (Image.Get() != nullptr && Graphics != nullptr)
            Image->SetSprite(Graphics->GetGraphic(active));
    }

    Engine::SceneObject* Pointer::CreatePointer(int groupIndex, Engine::SceneObject* group,
                                                const Engine::SceneObject* pointerTemplate,
                                                Engine::SceneObject* pointersParent, std::function<void()> action,
                                                std::shared_ptr<Engine::Render::Sprite> defaultSprite)
    {
        if (group == nullptr || pointerTemplate == nullptr || pointersParent == nullptr)
            return nullptr;
        Engine::SceneObject* clone = Engine::Instantiate(pointerTemplate, nullptr, false);
        clone->GetTransform()->SetLocalPosition({});
        // The clone is parented first and its scale and offsets are set afterwards, so whatever
        // the reparenting does to them is overwritten.
        clone->GetTransform()->SetParent(pointersParent->GetTransform(), true);
        char name[24];
        // Names count from one, so index 0 becomes "Pointer-01". The buffer holds the prefix and
        // any int.
        std::snprintf(name, sizeof name, "Pointer-%02d", groupIndex + 1);
        clone->SetName(name);
        clone->GetTransform()->SetLocalScale({1, 1, 1});
        if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(clone->GetTransform()))
        {
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        if (auto* pointer = clone->GetComponent<Pointer>())
            pointer->m_Group = group->GetComponent<Group>();
        // An empty action is not attached, because calling an empty std::function throws.
        if (auto* button = clone->GetComponentInChildren<Engine::UI::Button>(true); button != nullptr && action)
            button->onClick.AddListener([action] { action(); });
        if (auto* image = clone->GetComponentInChildren<Engine::UI::Image>(true))
        {
            // Only alpha changes, so the template's tint survives. 0.3 is the same alpha
            // ScrollSlider gives a pointer that is not current.
            Engine::Color color = image->GetColor();
            color.a = 0.3f;
            image->SetColor(color);
            if (defaultSprite != nullptr)
                image->SetSprite(std::move(defaultSprite));
        }
        return clone;
    }
} // namespace Korvel::Framework::Scrolling
