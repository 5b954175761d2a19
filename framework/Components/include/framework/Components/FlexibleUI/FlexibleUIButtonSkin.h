#pragma once

#include "framework/Components/FlexibleUI/ButtonType.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Components::FlexibleUI::Widgets
{
    class FlexibleUIButton;
}

namespace Korvel::Framework::Components::FlexibleUI::Assets
{
    // One look per button kind, as designers describe it.
    class FlexibleUIButtonSkin : public Engine::DataAssetOf<FlexibleUIButtonSkin>
    {
    public:
        static constexpr Engine::Vector2 NewButtonSize{150, 50};

        ButtonType Type = ButtonType::Default;
        std::shared_ptr<Engine::Render::Sprite> DefaultSprite;
        Engine::UI::SpriteState ButtonSpriteState;
        Engine::Color DefaultColor = Engine::Color::White();
        bool WithIcon = false;
        std::shared_ptr<Engine::Render::Sprite> DefaultIcon;
        bool WithText = false;
        std::string DefaultText;
        // Kept for the designers; no step applies it.
        std::shared_ptr<Engine::Render::Font> ButtonFont;
        Engine::Color TextColor = Engine::Color::White();
        bool DefinePrefab = false;
        Engine::ObjectRef<Widgets::FlexibleUIButton> Prefab;

        // A copy of the template when there is one, else a new "<Type>Button" of 150 × 50
        // with its background, icon and label. The kind asked for is not consulted.
        Widgets::FlexibleUIButton* Create(ButtonType type) const;
        Engine::UI::Image* CreateBackground(Engine::SceneObject* button) const;
        Engine::UI::Image* CreateIcon(Engine::SceneObject* button) const;
        Engine::UI::Text* CreateText(Engine::SceneObject* button) const;
    };

    class FlexibleUIData : public Engine::DataAssetOf<FlexibleUIData>
    {
    public:
        std::vector<std::shared_ptr<FlexibleUIButtonSkin>> ButtonsSkin;

        // The first skin of the kind, else the first skin (null when there is none).
        std::shared_ptr<FlexibleUIButtonSkin> GetButtonSkin(ButtonType type) const;
    };
} // namespace Korvel::Framework::Components::FlexibleUI::Assets
