#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "framework/Shop/Views/ProductViews.h"
#include "game/ShopUI/CardPurchaseSlot.h"
#include "game/ShopUI/EventShopPanel.h"
#include "game/ShopUI/ShopVideoRewardPrefab.h"
#include "game/ShopUI/ZelvanProductTemplates.h"

// An event shop's template, the same wherever a screen shows one.
namespace Scripts::UI::Shop::Templates
{
    inline constexpr Engine::Vector2 EventCardSize{96, 140};
    inline constexpr Engine::Vector2 EventProductSize{96, 128};

    // The tiles an event shop's rows are copied from; the video tile only where the screen has one.
    struct EventShopViews
    {
        CardPurchaseSlot* CardSlot = nullptr;
        Korvel::Framework::Shop::Views::InGameChestProductMonoTemplate* Chest = nullptr;
        Korvel::Framework::Shop::Views::InGameExchangeProductMonoTemplate* Exchange = nullptr;
        ShopVideoRewardPrefab* VideoReward = nullptr;
        // The event's own special offers are listed with it when set.
        Runtime::Shop::ZelvanSpecialOfferMonoTemplate* Offer = nullptr;
    };

    // A currency exchange tile that also shows how much it gives.
    ZelvanExchangeProductTemplate* ExchangeView(Engine::SceneObject* parent, const char* name, Engine::Vector2 size);

    // An event shop's own tiles, kept under `templates`, for a screen that sells nothing else.
    EventShopViews EventShopTiles(Engine::SceneObject* templates);

    // One event shop over the whole of `area`: the event currency on top, the card offers with the
    // countdown to their renewal, then the chests and the exchanges.
    ::Scripts::UI::ShopScreen::EventShopPanel* EventShop(Engine::SceneObject* area, const EventShopViews& views);
} // namespace Scripts::UI::Shop::Templates
