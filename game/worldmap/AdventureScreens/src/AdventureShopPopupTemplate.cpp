/*
 * Builds the object tree of the adventure shop popup in code and stores the parts the popup later
 * uses in its fields. The helpers make the rows, the chest panels and the event shop. A
 * switched-off "Templates" object holds the views that the panels copy, while the visible rows sit
 * in one column that divides its height by weight. Only structure, prices and links are set here;
 * ownership and listeners are handled when the popup is set up.
 */
#include "AdventureTemplateParts.h"
#include "engine/assets/Catalog.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "game/AdventureScreens/AdventureShopPopup.h"
#include "game/ShopUI/ShopTemplates.h"

namespace Scripts::Runtime::AdventureScreens
{
    namespace
    {
        namespace ShopParts = ::Scripts::UI::Shop::Templates;
        using Korvel::Framework::Shop::InGameChestProduct;
        using Korvel::Framework::Shop::Views::InGameChestProductMonoTemplate;
        using Korvel::Framework::Shop::Views::InGameChestProductPanel;
        using Korvel::Framework::Shop::Views::InGameExchangeProductMonoTemplate;
        using Korvel::Framework::Shop::Views::InGameExchangeProductPanel;

        constexpr Engine::Vector2 ProductSize{100, 100};
        constexpr Engine::Vector2 SlotSize{96, 132};

        // The row of heroes with their prices, bought once each.
        struct ShopHero
        {
            const char* Hero;
            // The price in the currency stored under GoldKey.
            int32_t Gold;
        };
        // Used for the currency bar and for the hero prices, so the balance on show is the one the
        // heroes are paid from.
        constexpr const char* GoldKey = "assets/currencies/Gold";
        // Each entry becomes one slot in the hero row, in this order; a new hero needs only a new
        // entry.
        constexpr ShopHero Heroes[] = {{"assets/cards/Ayla", 500}, {"assets/cards/Borin", 800}};

        // Makes a child of the content column take its share `weight` of the column's height.
        void Share(Engine::SceneObject* child, float weight)
        {
            auto* element = child->AddComponent<Engine::UI::LayoutElement>();
            // With no minimum and a preferred height of 1, nearly all the height comes from the
            // weight. The weights 150, 120, 120 and 240 add up to 630: in a column 658 high, 24 go
            // to three gaps and 4 to preferred heights, so the hero row gets 1 + 150 = 151.
            element->SetMinHeight(0);
            element->SetPreferredHeight(1);
            element->SetFlexibleHeight(weight);
        }

        Engine::SceneObject* ContentRow(Engine::SceneObject* column, const char* name, float weight)
        {
            // The full anchors are only a starting value, since the column's layout sets the row's
            // width and height.
            Engine::SceneObject* row = ShopParts::Row(column, name, {0, 0}, {1, 1}, 8);
            Share(row, weight);
            return row;
        }

        template <typename Product> Product* Pinned(const char* key)
        {
            // A key missing from the catalogue gives null instead of a failed load, and so does an
            // asset of another type through the cast below.
            if (!Engine::Catalog::Current().Contains(key))
                return nullptr;
            // The template's panels list the product by pointer: the catalogue keeps it.
            return dynamic_cast<Product*>(Engine::Catalog::Current().LoadPinned(key).get());
        }

        InGameChestProductPanel* ChestRow(Engine::SceneObject* column, Engine::SceneObject* templates, const char* name,
                                          const char* product)
        {
            Engine::SceneObject* row = ContentRow(column, name, 120);
            auto* panel = row->AddComponent<InGameChestProductPanel>();
            // The prefab goes under the templates object, while the copies made from it go into
            // the row itself.
            panel->Prefab = ShopParts::ProductView<InGameChestProductMonoTemplate>(templates, "Chest", ProductSize);
            panel->PanelContent = row;
            // Without its product the row is still built and returned, just with an empty list.
            if (InGameChestProduct* chest = Pinned<InGameChestProduct>(product))
                panel->Products.push_back(chest);
            return panel;
        }

        // The adventure's event shop: its currency, card offers, chests and exchanges.
        ::Scripts::UI::ShopScreen::EventShopPanel* EventShop(Engine::SceneObject* column,
                                                             Engine::SceneObject* templates)
        {
            // The parts are placed by fractions of the shop's height that do not overlap: the
            // currency from 0.86 to 1, the cards from 0.5 to 0.84, and the chests and exchanges
            // side by side from 0.02 to 0.48.
            Engine::SceneObject* shop = Engine::SceneObject::Create("EventShop", column);
            Screens::Stretch(shop);
            Share(shop, 240);
            auto* panel = shop->AddComponent<::Scripts::UI::ShopScreen::EventShopPanel>();
            ::Scripts::UI::ShopScreen::EventShopPanelsSetup setup;
            setup.CurrencyDisplay = ShopParts::CurrencyBar(shop, "EventCurrency", {0.3f, 0.86f}, {0.7f, 1});
            Engine::SceneObject* cards = ShopParts::Row(shop, "CardOffers", {0, 0.5f}, {1, 0.84f});
            setup.CardOffersPanel = cards->AddComponent<::Scripts::UI::Shop::CardPurchaseSlotPanel>();
            setup.CardOffersPanel->Prefab = ShopParts::CardSlot(templates, "CardOffer", {70, 80});
            // The timer label is a child of the shop and not of the card row, so that it is not
            // lined up as if it were a card.
            setup.CardOffersPanel->RefreshTimer =
                Screens::TemplateLabel(shop, "Renewal", "", 16, {0.7f, 0.86f}, {1, 1});
            Engine::SceneObject* chests = ShopParts::Row(shop, "Chests", {0, 0.02f}, {0.5f, 0.48f});
            setup.ChestProducts = chests->AddComponent<InGameChestProductPanel>();
            setup.ChestProducts->Prefab =
                ShopParts::ProductView<InGameChestProductMonoTemplate>(templates, "EventChest", ProductSize);
            setup.ChestProducts->PanelContent = chests;
            Engine::SceneObject* exchanges = ShopParts::Row(shop, "Exchanges", {0.5f, 0.02f}, {1, 0.48f});
            setup.InGameProducts = exchanges->AddComponent<InGameExchangeProductPanel>();
            setup.InGameProducts->Prefab =
                ShopParts::ProductView<InGameExchangeProductMonoTemplate>(templates, "Exchange", ProductSize);
            setup.InGameProducts->PanelContent = exchanges;
            // The setup is copied into the list, so it is added only after all its pointers are
            // set.
            panel->EventShopPanelsSetup.push_back(setup);
            return panel;
        }
    } // namespace

    // The caption, the player's gold and "Close" on top; under them, one above the other: the
    // heroes, the hero chest, the perk chest and the event shop. The heroes go last once owned.
    Engine::SceneObject* AdventureShopPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("AdventureShopPopup");
        auto* popup = Screens::AddPopupOverCanvas<AdventureShopPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* templates = Engine::SceneObject::Create("Templates", root);
        // Inactive, so the prefabs beneath it are not drawn themselves.
        templates->SetActive(false);
        Engine::SceneObject* panel =
            Screens::TemplateBox(root, "Panel", {0.03f, 0.06f}, {0.97f, 0.94f}, TemplateParts::PanelColor)->Owner();
        Screens::TemplateLabel(panel, "Caption", "Adventure Shop", 34, {0.04f, 0.92f}, {0.72f, 0.99f})
            ->SetColor(TemplateParts::Gold);
        Engine::UI::Button* close =
            TemplateParts::Button(panel, "Close", "Close", {0.76f, 0.925f}, {0.97f, 0.985f}, TemplateParts::No, 20);
        close->onClick.Bind(popup, &AdventureShopPopup::CloseClick);
        popup->m_CloseButton = close;
        Screens::CurrencyDisplay* gold = ShopParts::CurrencyBar(panel, "CurrencyBar", {0.3f, 0.86f}, {0.7f, 0.91f});
        // If the catalogue has no gold, the bar is still built but gets no currency assigned.
        if (Engine::Catalog::Current().Contains(GoldKey))
            gold->_Stat = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(GoldKey).Shared();
        popup->m_CurrencyBar = gold->Owner();

        // Ends at 0.85, just below the currency bar that starts at 0.86.
        Engine::SceneObject* column = ShopParts::Area(panel, "Content", {0.02f, 0.02f}, {0.98f, 0.85f});
        auto* layout = column->AddComponent<Engine::UI::VerticalLayout>();
        layout->SetSpacing(8);
        layout->SetChildControlWidth(true);
        // Lets the column set its children's heights; without it the weights given by Share would
        // have no effect.
        layout->SetChildControlHeight(true);
        layout->SetChildForceExpandWidth(true);
        layout->SetChildForceExpandHeight(false);
        layout->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);

        // The hero row must be a direct child of the column, because SetupHeroCards moves it to
        // the first or last place among its siblings.
        Engine::SceneObject* heroes = ContentRow(column, "HeroCards", 150);
        popup->m_HeroCardsPanel = heroes;
        for (const ShopHero& hero : Heroes)
        {
            HeroCardSetup setup;
            setup.Hero = Engine::AssetLink<External_Assets::HexCombat::Scripts::Core::Players::Hero>(hero.Hero);
            setup.Cost = {Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(GoldKey), hero.Gold};
            // These slots are created directly in the row, not copied from a prefab. Hero and slot
            // are both filled in because SetupHeroCards throws if either is missing. The second
            // entry, for example, gets a cost of 800 gold and a slot of 96 by 132.
            setup.Slot = ShopParts::CardSlot(heroes, "Hero", SlotSize);
            popup->m_HeroCards.push_back(setup);
        }
        popup->m_HeroChestProductPanel = ChestRow(column, templates, "HeroChest", "assets/shop/AdventureHeroChest");
        popup->m_PerkChestProductPanel = ChestRow(column, templates, "PerkChest", "assets/shop/AdventurePerkChest");
        // Created last, so it starts at the bottom of the column until a complete hero row is
        // moved below it.
        popup->m_EventShopPanel = EventShop(column, templates);

        // Only a link is stored here; Setup resolves it and copes with a missing setting.
        popup->m_ShopSetting = Engine::AssetLink<AdventureShopSetting>(std::string(ShopSettingAddress));
        return root;
    }
} // namespace Scripts::Runtime::AdventureScreens
