/*
 * Copies a product's display data into a shop item, a snapshot that changes only when Setup runs
 * again.
 */
#include "framework/Shop/ShopItem.h"

#include "engine/assets/SpriteAsset.h"

#include <utility>

namespace Korvel::Framework::Shop
{
    void ShopItem::Setup(std::shared_ptr<ShopProduct> product, bool setIcon)
    {
        // Null leaves the item exactly as it was.
        if (product == nullptr)
            return;
        ProductId = product->ProductId();
        ProductName = product->ProductName();
        ProductDescription = product->Description();
        ProductPrice = product->PriceString();
        if (setIcon)
        {
            const Engine::SpriteAsset* icon = product->Graphic().Get();
            ProductIcon = icon != nullptr ? icon->Sprite() : nullptr;
        }
        // Moved last, because the lines above still read through the pointer.
        _Product = std::move(product);
    }
} // namespace Korvel::Framework::Shop
