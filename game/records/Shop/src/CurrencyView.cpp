/*
 * Shows one currency amount as an icon and a text. SetCurrency splits a currency change into both
 * and hands them to Setup, which refreshes the text but loads a sprite only when the icon key
 * differs from the last one kept.
 */
#include "game/Shop/CurrencyView.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"

#include <memory>

namespace Scripts::Runtime::Shop
{
    void CurrencyView::Setup(const Engine::AssetRef& iconReference, const std::string& text)
    {
        if (Text)
            Text->SetText(text);
        if (iconReference.Key().empty() || iconReference.Key() == m_IconKey)
            return;
        m_IconKey = iconReference.Key();
        if (!Icon || !iconReference.IsValidKey())
            return;
        if (auto sprite = std::dynamic_pointer_cast<Engine::SpriteAsset>(
                Engine::Catalog::Current().LoadPinned(iconReference.Key())))
            Icon->SetSprite(sprite->Sprite());
    }

    void CurrencyView::SetCurrency(const Korvel::Framework::Currencies::CurrencyChange& change)
    {
        const Korvel::Framework::Currencies::GameCurrency* currency = change.Currency.Get();
        // A change without a currency gives an empty key, so the number is updated and the old
        // icon stays.
        Setup(Engine::AssetRef(currency != nullptr ? currency->Icon.Key() : std::string()),
              std::to_string(change.Value));
    }
} // namespace Scripts::Runtime::Shop
