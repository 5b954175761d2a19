/*
 * Puts a text and an icon into a currency view, loading the icon's sprite through the asset
 * catalog.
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
        // An empty key leaves the present icon in place, and the key taken last is not loaded
        // again.
        if (iconReference.Key().empty() || iconReference.Key() == m_IconKey)
            return;
        m_IconKey = iconReference.Key();
        if (!Icon || !iconReference.IsValidKey())
            return;
        if (auto sprite = std::dynamic_pointer_cast<Engine::SpriteAsset>(
                Engine::Catalog::Current().LoadPinned(iconReference.Key())))
            Icon->SetSprite(sprite->Sprite());
    }
} // namespace Scripts::Runtime::Shop
