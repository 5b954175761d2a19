/*
 * Builds skinned buttons from shared skin data and keeps existing buttons in step with it.
 * FlexibleUIButtonSkin::Create copies a prefab or assembles a button from parts, each made by one
 * of the other Create methods. FlexibleUIButton::OnSkinUI looks up the skin for its type through
 * FlexibleUIData, then finds those same parts by child name and adds, restyles or removes them.
 * The child names "Background", "Icon" and "Text" are therefore the link between the two halves
 * and must match on both sides.
 */
#include "framework/Components/FlexibleUI/FlexibleUIButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"

namespace Korvel::Framework::Components::FlexibleUI
{
    const char* ButtonTypeName(ButtonType type)
    {
        switch (type)
        {
        case ButtonType::Default:
            return "Default";
        case ButtonType::Confirm:
            return "Confirm";
        case ButtonType::Decline:
            return "Decline";
        case ButtonType::Text:
            return "Text";
        case ButtonType::Icon:
            return "Icon";
        case ButtonType::IconAndText:
            return "IconAndText";
        }
        // Catches values outside the cases above, so the caller never gets null.
        return "Default";
    }

    namespace
    {
        Engine::UI::LayoutRect* RectOf(Engine::SceneObject* object)
        {
            return dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform());
        }

        // A child filling the button.
        Engine::SceneObject* FillingChild(const char* name, Engine::SceneObject* button)
        {
            Engine::SceneObject* child = Engine::SceneObject::Create(name);
            auto* rect = child->AddComponent<Engine::UI::LayoutRect>();
            child->GetTransform()->SetParent(button->GetTransform(), false);
            // Anchors in opposite corners with no size difference make the child take the button's
            // size and follow it when it changes.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
            rect->SetAnchoredPosition({0, 0});
            rect->SetLocalScale({1, 1, 1});
            return child;
        }

        // Looks at direct children only and returns the first match; names deeper down are not
        // found.
        Engine::SceneObject* FindChild(Engine::SceneObject* object, const std::string& name)
        {
            for (size_t i = 0; i < object->ChildCount(); ++i)
                if (object->GetChild(i)->Name() == name)
                    return object->GetChild(i);
            return nullptr;
        }
    } // namespace

    namespace Assets
    {
        std::shared_ptr<FlexibleUIButtonSkin> FlexibleUIData::GetButtonSkin(ButtonType type) const
        {
            for (const auto& skin : ButtonsSkin)
                if (skin != nullptr && skin->Type == type)
                    return skin;
            // A type without a skin of its own falls back to the first entry, so the result can
            // carry another Type. It is null for an empty list or a null first entry, and callers
            // have to check.
            return ButtonsSkin.empty() ? nullptr : ButtonsSkin.front();
        }

        Widgets::FlexibleUIButton* FlexibleUIButtonSkin::Create(ButtonType) const
        {
            if (const Widgets::FlexibleUIButton* original = Prefab.Get())
                return Engine::Instantiate(original);
            Engine::SceneObject* button = Engine::SceneObject::Create(std::string(ButtonTypeName(Type)) + "Button");
            auto* rect = button->AddComponent<Engine::UI::LayoutRect>();
            // Set before the parts are made, because CreateIcon reads the button's rect.
            rect->SetSizeDelta(NewButtonSize);
            auto* flexible = button->AddComponent<Widgets::FlexibleUIButton>();
            CreateBackground(button);
            if (WithIcon)
                CreateIcon(button);
            if (WithText)
                CreateText(button);
            return flexible;
        }

        Engine::UI::Image* FlexibleUIButtonSkin::CreateBackground(Engine::SceneObject* button) const
        {
            Engine::SceneObject* child = FillingChild("Background", button);
            // Goes first among the siblings, ahead of an icon or text that the button already has
            // when OnSkinUI adds the background.
            child->SetSiblingIndex(0);
            auto* image = child->AddComponent<Engine::UI::Image>();
            image->SetSprite(DefaultSprite);
            return image;
        }

        Engine::UI::Image* FlexibleUIButtonSkin::CreateIcon(Engine::SceneObject* button) const
        {
            Engine::SceneObject* child = FillingChild("Icon", button);
            // A square of the button's height in the middle.
            const Engine::Rect area = RectOf(button)->GetRect();
            // A button 160 by 40 gives an inset of 60, which leaves 40 by 40. The inset is fixed
            // here, so a later change of the button's width changes the icon's width too.
            const float inset = (area.width - area.height) / 2;
            RectOf(child)->SetOffsetMin({inset, 0});
            RectOf(child)->SetOffsetMax({-inset, 0});
            auto* image = child->AddComponent<Engine::UI::Image>();
            image->SetSprite(DefaultIcon);
            return image;
        }

        Engine::UI::Text* FlexibleUIButtonSkin::CreateText(Engine::SceneObject* button) const
        {
            Engine::SceneObject* child = FillingChild("Text", button);
            auto* text = child->AddComponent<Engine::UI::Text>();
            text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
            text->SetColor(TextColor);
            text->SetText(DefaultText);
            return text;
        }
    } // namespace Assets

    namespace Widgets
    {
        void FlexibleUIButton::OnSkinUI()
        {
            if (SkinData == nullptr)
                return;
            auto* button = GetComponent<Engine::UI::Button>();
            const std::shared_ptr<Assets::FlexibleUIButtonSkin> skin = SkinData->GetButtonSkin(m_ButtonType);
            if (skin == nullptr)
                return;

            Engine::UI::Image* background = GetComponent<Engine::UI::Image>();
            // The background is looked for on the button itself, then in a child, and is created
            // only when both fail.
            if (background == nullptr)
            {
                Engine::SceneObject* child = FindChild(Owner(), "Background");
                background = child != nullptr ? child->GetComponent<Engine::UI::Image>() : nullptr;
                if (background == nullptr)
                    background = skin->CreateBackground(Owner());
            }

            if (button != nullptr)
            {
                if (auto* target = dynamic_cast<Engine::UI::Image*>(button->TargetGraphic()))
                {
                    button->SetTransition(Engine::UI::Transition::SpriteSwap);
                    target->SetSprite(skin->DefaultSprite);
                    target->SetType(Engine::UI::Image::Type::Sliced);
                    // With OwerideColor set, the target keeps the colour it has.
                    if (!OwerideColor)
                        target->SetColor(skin->DefaultColor);
                    button->SetSpriteState(skin->ButtonSpriteState);
                }
                else if (button->TargetGraphic() == nullptr)
                {
                    // A button with no target gets the background; the styling above reaches it
                    // from the next call on. A target that is not an Image is left alone.
                    button->SetTargetGraphic(background);
                }
            }

            Engine::SceneObject* icon = FindChild(Owner(), "Icon");
            // Only the presence of the icon and text follows the skin. Ones that already exist
            // keep their sprite, wording and colour.
            if (!skin->WithIcon && icon != nullptr)
                Engine::DestroyNow(icon);
            else if (skin->WithIcon && icon == nullptr)
                skin->CreateIcon(Owner());
            Engine::SceneObject* text = FindChild(Owner(), "Text");
            if (!skin->WithText && text != nullptr)
                Engine::DestroyNow(text);
            else if (skin->WithText && text == nullptr)
                skin->CreateText(Owner());
        }
    } // namespace Widgets
} // namespace Korvel::Framework::Components::FlexibleUI
