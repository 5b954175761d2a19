/*
 * Builds the event shop in two steps: EventShopTiles makes the tile views under a templates
 * object, and EventShop lays out the rows of an area and hands each row's panel its tile as
 * Prefab. The tiles therefore have to exist before the panel is assembled, and the same
 * EventShopViews value carries them from one step to the other. The row panels are gathered in one
 * setup entry, while the special offers and the video reward tile are set on the event panel
 * directly.
 */
#include "game/ShopUI/EventShopTemplate.h"

#include "game/Screens/TemplateLayout.h"
#include "game/Shop/ZelvanSpecialOfferPanel.h"
#include "game/ShopUI/ShopTemplates.h"

namespace Scripts::UI::Shop::Templates
{
    using Korvel::Framework::Shop::Views::InGameChestProductMonoTemplate;
    using Korvel::Framework::Shop::Views::InGameChestProductPanel;
    using Korvel::Framework::Shop::Views::InGameExchangeProductPanel;
    using Runtime::Screens::TemplateLabel;

    ZelvanExchangeProductTemplate* ExchangeView(Engine::SceneObject* parent, const char* name, Engine::Vector2 size)
    {
        // ProductView supplies the common tile; just the count label is particular to exchanges.
        // It starts empty, so nothing is shown there until CountText is written.
        auto* view = ProductView<ZelvanExchangeProductTemplate>(parent, name, size);
        view->CountText = TemplateLabel(view->Owner(), "Count", "", 13, {0.5f, 0.3f}, {0.98f, 0.45f});
        return view;
    }

    EventShopViews EventShopTiles(Engine::SceneObject* templates)
    {
        EventShopViews views;
        views.CardSlot = CardSlot(templates, "CardOffer", EventCardSize);
        views.Chest = ProductView<InGameChestProductMonoTemplate>(templates, "Chest", EventProductSize);
        views.Exchange = ExchangeView(templates, "Exchange", EventProductSize);
        views.Offer = OfferTile(templates);
        return views;
    }

    ::Scripts::UI::ShopScreen::EventShopPanel* EventShop(Engine::SceneObject* area, const EventShopViews& views)
    {
        auto* panel = area->AddComponent<::Scripts::UI::ShopScreen::EventShopPanel>();
        ::Scripts::UI::ShopScreen::EventShopPanelsSetup setup;
        setup.CurrencyDisplay = CurrencyBar(area, "EventCurrency", {0.3f, 0.9f}, {0.7f, 0.99f});
        // The anchors split the height into bands that don't overlap: special offers 0.02 to 0.26,
        // chests and exchanges 0.28 to 0.53, cards 0.55 to 0.82, timer 0.83 to 0.89, currency 0.9
        // to 0.99. Growing one band means moving its neighbours.
        Engine::SceneObject* cards = Row(area, "CardOffers", {0, 0.55f}, {1, 0.82f});
        setup.CardOffersPanel = cards->AddComponent<CardPurchaseSlotPanel>();
        setup.CardOffersPanel->Prefab = views.CardSlot;
        // Beside the row, not in it: the row lays out only its slots.
        setup.CardOffersPanel->RefreshTimer = TemplateLabel(area, "Renewal", "", 18, {0.55f, 0.83f}, {0.97f, 0.89f});
        // Chests and exchanges share a row, so the event's special offers have one of their own.
        Engine::SceneObject* chests = Row(area, "Chests", {0, 0.28f}, {0.5f, 0.53f});
        setup.ChestProducts = chests->AddComponent<InGameChestProductPanel>();
        setup.ChestProducts->Prefab = views.Chest;
        // The row object is both the owner of the panel and its content, as it is for the
        // exchanges and special offers.
        setup.ChestProducts->PanelContent = chests;
        Engine::SceneObject* exchanges = Row(area, "Exchanges", {0.5f, 0.28f}, {1, 0.53f});
        setup.InGameProducts = exchanges->AddComponent<InGameExchangeProductPanel>();
        setup.InGameProducts->Prefab = views.Exchange;
        setup.InGameProducts->PanelContent = exchanges;
        // The entry is added as it stands here, so every field of the local setup has to be filled
        // in before this line.
        panel->EventShopPanelsSetup.push_back(setup);
        // Without an offer tile the row is not created either, and SpecialOffers is left as the
        // new panel had it.
        if (views.Offer != nullptr)
        {
            Engine::SceneObject* offers = Row(area, "SpecialOffers", {0, 0.02f}, {1, 0.26f});
            auto* offerPanel = offers->AddComponent<Runtime::Shop::ZelvanSpecialOfferPanel>();
            offerPanel->Prefab = views.Offer;
            offerPanel->PanelContent = offers;
            panel->SpecialOffers = offerPanel;
        }
        panel->VideoRewardPrefab = views.VideoReward;
        return panel;
    }
} // namespace Scripts::UI::Shop::Templates
