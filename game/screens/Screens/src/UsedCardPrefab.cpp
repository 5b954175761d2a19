/*
 * Fills a card view with a name, a picture and a colour, where a colour of four zeros means that
 * the parts return to their own colours.
 */
#include "game/Screens/UsedCardPrefab.h"

#include <utility>

namespace Scripts::Runtime::Screens
{
    void UsedCardPrefab::SetCard(const std::string& name, std::shared_ptr<Engine::Render::Sprite> icon,
                                 Engine::Color color)
    {
        // No card yet shows no picture rather than a blank box.
        if (Engine::UI::Image* graphic = CardGraphic.Get())
        {
            // Has to come before the icon is moved away in the next call.
            graphic->SetEnabled(icon != nullptr);
            graphic->SetSprite(std::move(icon));
        }
        if (Engine::UI::Text* text = CardName.Get())
            text->SetText(name);
        // Opaque black, 0, 0, 0, 1, is still applied as a colour; just the fully zero value
        // restores.
        const bool restore = color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
        for (Scripts::UI::ColoredObject& part : ColorObjects)
        {
            if (restore)
                part.RestoreColor();
            else
                part.SetColor(color);
        }
    }
} // namespace Scripts::Runtime::Screens
