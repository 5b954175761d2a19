/*
 * Fills an offer's chest icon and name from the product it sells. An offer whose product is not a
 * chest-and-currency one, or carries no reward chest, leaves both widgets untouched, and a widget
 * that is not set is skipped.
 */
#include "game/Shop/ZelvanSpecialOfferPrefab.h"

#include "engine/assets/SpriteAsset.h"
#include "framework/Shop/ShopProduct.h"

namespace Scripts::Runtime::Shop
{
    void ZelvanSpecialOfferPrefab::Show(Korvel::Framework::Shop::SpecialOffers::SpecialOffer& offer)
    {
        const auto* product =
            dynamic_cast<const Korvel::Framework::Shop::ChestAndCurrencyShopProduct*>(offer.GetProduct());
        if (product == nullptr)
            return;
        const auto* chest = product->RewardChest();
        if (chest == nullptr)
            return;
        if (chestImage.Get() != nullptr)
            if (const Engine::SpriteAsset* icon = chest->Icon.Get())
                chestImage->SetSprite(icon->Sprite());
        if (ChestName.Get() != nullptr)
            ChestName->SetText(chest->DisplayName());
    }
} // namespace Scripts::Runtime::Shop
