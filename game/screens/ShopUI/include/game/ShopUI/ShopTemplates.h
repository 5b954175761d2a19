#pragma once

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "framework/Shop/Views/ProductViews.h"
#include "game/CardWidgets/CurrencyChangeView.h"
#include "game/CardWidgets/CurrencyDisplay.h"
#include "game/Shop/ZelvanSpecialOfferMonoTemplate.h"
#include "game/ShopUI/CardPurchaseSlot.h"
#include "game/ShopUI/ZelvanProductTemplates.h"

// The parts the shop's templates are made of, shared by every screen that sells in-game items.
namespace Scripts::UI::Shop::Templates
{
    inline constexpr Engine::Color PanelColor{0.16f, 0.18f, 0.24f, 1};
    inline constexpr Engine::Color SlotColor{0.25f, 0.3f, 0.45f, 1};
    inline constexpr Engine::Color BuyColor{0.3f, 0.55f, 0.3f, 1};
    inline constexpr Engine::Color CloseColor{0.6f, 0.25f, 0.22f, 1};
    inline constexpr Engine::Color Gold{1, 0.85f, 0.3f, 1};

    // A picture between the anchors, kept in proportion, that takes no taps.
    Engine::UI::Image* Picture(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                               Engine::Vector2 anchorMax);
    // An object between the anchors of its parent.
    Engine::SceneObject* Area(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                              Engine::Vector2 anchorMax);
    // A row that lays its children out left to right at their own sizes, centred.
    Engine::SceneObject* Row(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                             Engine::Vector2 anchorMax, float spacing = 6);
    // A currency amount with its icon, between the anchors.
    Runtime::Screens::CurrencyChangeView* CostView(Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                                                   Engine::Vector2 anchorMax, int fontSize = 22);
    // How much the player owns of the display's currency: its icon and the counted amount.
    Runtime::Screens::CurrencyDisplay* CurrencyBar(Engine::SceneObject* parent, const char* name,
                                                   Engine::Vector2 anchorMin, Engine::Vector2 anchorMax);
    // A card offer slot of the given size: the card's header by its kind, rarity, count, price
    // with its currency, and the lock and bought overlays; its button raises the slot's click.
    CardPurchaseSlot* CardSlot(Engine::SceneObject* parent, const char* name, Engine::Vector2 size);
    // One special offer: the tile the player taps to buy it; the offer's own view is placed over it.
    Runtime::Shop::ZelvanSpecialOfferMonoTemplate* OfferTile(Engine::SceneObject* templates);
    // A product view of the given size: icon, name, and the price with the buying currency.
    template <typename View> View* ProductView(Engine::SceneObject* parent, const char* name, Engine::Vector2 size);

    extern template Korvel::Framework::Shop::Views::InGameChestProductMonoTemplate* ProductView<
        Korvel::Framework::Shop::Views::InGameChestProductMonoTemplate>(Engine::SceneObject*, const char*,
                                                                        Engine::Vector2);
    extern template Korvel::Framework::Shop::Views::InGameExchangeProductMonoTemplate* ProductView<
        Korvel::Framework::Shop::Views::InGameExchangeProductMonoTemplate>(Engine::SceneObject*, const char*,
                                                                           Engine::Vector2);
    extern template ZelvanExchangeProductTemplate* ProductView<ZelvanExchangeProductTemplate>(Engine::SceneObject*,
                                                                                              const char*,
                                                                                              Engine::Vector2);
} // namespace Scripts::UI::Shop::Templates
