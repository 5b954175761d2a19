/*
 * Puts a currency's icon and an amount on a button, either part left out when it isn't set.
 */
#include "game/CardWidgets/CurrencyButton.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "framework/Currencies/GameCurrency.h"

namespace Scripts::Runtime::Screens
{
    void CurrencyButton::SetCurrency(const Korvel::Framework::Currencies::GameCurrency& currency, int32_t amount)
    {
        if (Engine::UI::Image* image = m_Image.Get())
        {
            Engine::SpriteAsset* icon = currency.Icon.Get();
            // A currency without an icon clears the picture, so the button doesn't keep the one
            // shown before.
            image->SetSprite(icon != nullptr ? icon->Sprite() : nullptr);
        }
        // Plain digits without grouping, whatever the player's language: 12500 is written as
        // 12500.
        if (Engine::UI::Text* text = m_Text.Get())
            text->SetText(Engine::Text::NumberFormat::Format(static_cast<int64_t>(amount), "D",
                                                             Engine::Text::Culture::Invariant(), 32));
    }
} // namespace Scripts::Runtime::Screens
