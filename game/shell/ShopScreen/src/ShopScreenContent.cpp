/*
 * Builds the shop screen in code and puts its tab on the hub's bar. RegisterShopScreenContent
 * hands the template registry a builder and the battle screen an extension. The builder makes one
 * tree: top bar, scrolled column of sections, event shop and navigation bar. The tiles that panels
 * show are built once under an inactive "Templates" object, and the panels and the event shop hold
 * pointers to them, so a tile must exist before a panel that uses it is filled in. Products, video
 * rewards and currencies come from the asset catalogue by key, and a key the catalogue lacks
 * leaves out a product or gives an empty link instead of failing.
 */
#include "game/ShopScreen/ShopScreenContent.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/CurrencyBar.h"
#include "game/BattleHub/Navigation/NavigationItems.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BattleHub/ScreenContent.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Shop/OfferViewSize.h"
#include "game/ShopScreen/ShopScreen.h"
#include "game/ShopScreen/ShopScreenNavigation.h"
#include "game/ShopUI/CrossPromoOfferPanel.h"
#include "game/ShopUI/EventShopTemplate.h"
#include "game/ShopUI/ShopTemplates.h"

#include <string>

namespace Scripts::Runtime::Shop
{
    namespace
    {
        namespace Parts = ::Scripts::UI::Shop::Templates;
        using Engine::SceneObject;
        using Engine::Vector2;
        using Korvel::Framework::Currencies::GameCurrency;
        using Korvel::Framework::Shop::InGameChestProduct;
        using Korvel::Framework::Shop::InGameExchangeProduct;
        using Korvel::Framework::Shop::ShopProduct;
        using Korvel::Framework::Shop::Views::InAppShopProductPanel;
        using Korvel::Framework::Shop::Views::InGameChestProductPanel;
        using Korvel::Framework::Shop::Views::InGameExchangeProductPanel;
        using Screens::Stretch;
        using Screens::TemplateBox;
        using Screens::TemplateLabel;
        using UI::Navigation::GameNavigation;
        using UI::Navigation::NavigationItem;
        using UI::Navigation::NavigationPanel;

        // Width and height of a tile in layout units. The cross-promotion's banner takes its
        // height from here too, so a change of y moves both.
        constexpr Vector2 TileSize{96, 128};
        constexpr const char* GemsKey = "assets/currencies/Gems";
        constexpr const char* GoldKey = "assets/currencies/Gold";
        // The order of the keys in these arrays is the order of the tiles in a row, because
        // ProductRow appends the products as it reads them.
        constexpr const char* StoreProducts[] = {"assets/shop/GemsSmall", "assets/shop/GemsMedium",
                                                 "assets/shop/GemsLarge"};
        constexpr const char* Exchanges[] = {"assets/shop/GoldPouch", "assets/shop/GoldSack"};
        constexpr const char* Chests[] = {"assets/shop/SilverChestOffer", "assets/shop/GoldenChestOffer"};
        constexpr const char* FreeGoldVideo = "assets/rewards/video/CoinsVideoReward";
        constexpr const char* GemsVideo = "assets/rewards/video/GemsVideoReward";

        // Gives null both for a key the catalogue lacks and for an asset of another type, since
        // the dynamic_cast fails then. Callers have to test the result before they list it.
        template <typename Asset> Asset* Pinned(const char* key)
        {
            // Asked before the load, so a build whose catalogue has no such asset still gets a
            // working screen with a shorter row.
            if (!Engine::Catalog::Current().Contains(key))
                return nullptr;
            // The panels list their products by pointer: the catalogue keeps them.
            return dynamic_cast<Asset*>(Engine::Catalog::Current().LoadPinned(key).get());
        }

        // A section of the scrolled column: its caption over a row of tiles.
        SceneObject* Section(SceneObject* column, const char* name, const char* caption, float height)
        {
            // The section's height is shared out by anchors: the caption takes 0.8 to 0.98 and the
            // tiles 0.02 to 0.8. At a height of 180 the tiles get 0.78 * 180 = 140.4 units, enough
            // for a tile of 128. A section lower than about 165 would no longer hold one.
            SceneObject* section = SceneObject::Create(name, column);
            Stretch(section);
            // The column controls its children's heights and does not stretch them, so this
            // element is what gives the section its height. Minimum and preferred are equal, which
            // leaves the column nothing to squeeze.
            auto* element = section->AddComponent<Engine::UI::LayoutElement>();
            element->SetMinHeight(height);
            element->SetPreferredHeight(height);
            // The backing takes no raycasts, so it does not catch presses meant for what lies
            // around it.
            TemplateBox(section, "Back", {0.01f, 0}, {0.99f, 1}, Parts::PanelColor)->SetRaycastTarget(false);
            TemplateLabel(section, "Caption", caption, 24, {0.03f, 0.8f}, {0.97f, 0.98f})->SetColor(Parts::Gold);
            return section;
        }

        // The row ends at 0.8, where Section's caption begins. The two bounds have to move
        // together or the tiles run into the caption.
        SceneObject* TileRow(SceneObject* section)
        {
            return Parts::Row(section, "Tiles", {0, 0.02f}, {1, 0.8f}, 6);
        }

        // A video reward tile: its caption, icon and amount, the countdown while it waits for
        // the next portion, and the video mark when it costs a video.
        Scripts::UI::Shop::ShopVideoRewardPrefab* VideoTile(SceneObject* templates)
        {
            // Builds the tile once as a prefab and fills in the parts that ShopVideoRewardPrefab
            // works with. The caption and amount stay empty here because they depend on the reward
            // shown.
            SceneObject* root = SceneObject::Create("VideoReward", templates);
            // Both anchors are the same point, so the size delta is the tile's whole size and not
            // an addition to a stretched one. The store and offerwall tiles are sized in the same
            // way.
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(TileSize);
            root->AddComponent<Engine::UI::Image>()->SetColor({0.25f, 0.4f, 0.3f, 1});
            auto* tile = root->AddComponent<Scripts::UI::Shop::ShopVideoRewardPrefab>();
            auto* button = root->AddComponent<Engine::UI::Button>();
            button->onClick.Bind(tile, &Scripts::UI::Shop::ShopVideoRewardPrefab::Click);
            Screens::AddEventSound(root, Screens::TemplateClips::Tap);
            tile->Caption = TemplateLabel(root, "Caption", "", 13, {0.02f, 0.78f}, {0.98f, 1});
            tile->IconImage = Parts::Picture(root, "Icon", {0.2f, 0.32f}, {0.8f, 0.78f});
            tile->RewarAmountCount = TemplateLabel(root, "Amount", "", 16, {0.02f, 0.02f}, {0.98f, 0.3f});
            // Dark cover over the whole tile, created after the caption, icon and amount so that
            // it follows them among the children. It takes no raycasts.
            Engine::UI::Image* watched = TemplateBox(root, "Watched", {0, 0}, {1, 1}, {0, 0, 0, 0.6f});
            watched->SetRaycastTarget(false);
            tile->Watched = watched->Owner()->GetComponent<Engine::UI::LayoutRect>();
            // The countdown is a child of the cover, so it appears and disappears with it and
            // needs no switching of its own.
            tile->Remainig = TemplateLabel(watched->Owner(), "Remaining", "", 16, {0, 0.3f}, {1, 0.7f});
            // The template rests uncovered. The tile holds the cover's rect in Watched and can
            // bring it back while it waits.
            watched->Owner()->SetActive(false);
            // Beside the picture, clear of the caption's letters.
            Engine::UI::Image* ad = TemplateBox(root, "Ad", {0.74f, 0.6f}, {0.98f, 0.76f}, {0.8f, 0.3f, 0.2f, 1});
            ad->SetRaycastTarget(false);
            TemplateLabel(ad->Owner(), "Label", "AD", 11, {0, 0}, {1, 1});
            tile->AdIndicator = ad->Owner();
            return tile;
        }

        // A store product: its name, icon, the gems it gives and the store's price.
        Scripts::UI::Shop::ZelvanShopProductTemplate* StoreTile(SceneObject* templates)
        {
            // Unlike the video and offerwall tiles, nothing is bound to the click here: the button
            // is handed to the view as _ItemButton, and the view's product panel reports the
            // click.
            SceneObject* root = SceneObject::Create("StoreProduct", templates);
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(TileSize);
            root->AddComponent<Engine::UI::Image>()->SetColor({0.25f, 0.3f, 0.5f, 1});
            auto* view = root->AddComponent<Scripts::UI::Shop::ZelvanShopProductTemplate>();
            view->_ItemButton = root->AddComponent<Engine::UI::Button>();
            Screens::AddEventSound(root, Screens::TemplateClips::Tap);
            // Room for a name on two lines.
            view->_ProductName = TemplateLabel(root, "Name", "", 13, {0.02f, 0.74f}, {0.98f, 1});
            // The four parts are stacked without overlap: price up to 0.25, count 0.26 to 0.42,
            // icon 0.43 to 0.74, name from there to the top. The name's band is 0.26 * 128, about
            // 33 units, which is two lines at size 13.
            view->_ProductIcon = Parts::Picture(root, "Icon", {0.2f, 0.43f}, {0.8f, 0.74f});
            view->CountText = TemplateLabel(root, "Count", "", 14, {0.02f, 0.26f}, {0.98f, 0.42f});
            view->_ProductPrice = TemplateLabel(root, "Price", "", 14, {0.02f, 0.02f}, {0.98f, 0.25f});
            return view;
        }

        // The offerwall tile, covered while its wall is not ready.
        Scripts::UI::Shop::OfferwallRewardPrefab* OfferwallTile(SceneObject* templates)
        {
            // The caption and the offers text are fixed, as this tile stands for a wall of offers
            // and not for one product or amount.
            SceneObject* root = SceneObject::Create("Offerwall", templates);
            Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(TileSize);
            root->AddComponent<Engine::UI::Image>()->SetColor({0.35f, 0.3f, 0.5f, 1});
            auto* tile = root->AddComponent<Scripts::UI::Shop::OfferwallRewardPrefab>();
            // The wall the ads service serves.
            tile->OfferwallType = Scripts::Runtime::OfferwallType::TapJoy;
            root->AddComponent<Engine::UI::Button>()->onClick.Bind(tile,
                                                                   &Scripts::UI::Shop::OfferwallRewardPrefab::Click);
            Screens::AddEventSound(root, Screens::TemplateClips::Tap);
            TemplateLabel(root, "Caption", "Free gems", 14, {0.02f, 0.6f}, {0.98f, 0.95f});
            TemplateLabel(root, "Offers", "Offers", 14, {0.02f, 0.2f}, {0.98f, 0.55f});
            // The cover is left active, the opposite of the video tile's: a fresh copy counts as
            // not ready until the cover is switched off. The "Soon" label is its child and goes
            // with it.
            Engine::UI::Image* locked = TemplateBox(root, "Locked", {0, 0}, {1, 1}, {0, 0, 0, 0.6f});
            TemplateLabel(locked->Owner(), "Label", "Soon", 14, {0, 0}, {1, 0.3f});
            tile->LockedObject = locked->Owner();
            return tile;
        }

        // The running cross-promotion: a banner of the scrolled column under the special offers,
        // there only while a promotion runs. The column's widget keeps it up to date.
        void CrossPromoTile(SceneObject* column)
        {
            using Scripts::UI::Shop::CrossPromoOfferPrefab;
            // The panel sits on the column and not on the banner, because the banner starts
            // inactive. The part that has to switch it on must live on an object that stays
            // active.
            auto* panel = column->AddComponent<Scripts::UI::Shop::CrossPromoOfferPanel>();
            // A child's place in the column is its place on the screen, so the moment of this call
            // decides where the banner stands. BuildShopScreen calls it straight after the special
            // offers.
            SceneObject* root = SceneObject::Create("CrossPromoOffer", column);
            Stretch(root);
            auto* element = root->AddComponent<Engine::UI::LayoutElement>();
            // The banner is no Section and has no caption, so it sets its own layout height for
            // the column.
            element->SetMinHeight(TileSize.y);
            element->SetPreferredHeight(TileSize.y);
            root->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.42f, 0.5f, 1});
            auto* tile = root->AddComponent<CrossPromoOfferPrefab>();
            root->AddComponent<Engine::UI::Button>()->onClick.Bind(tile, &CrossPromoOfferPrefab::Click);
            Screens::AddEventSound(root, Screens::TemplateClips::Tap);
            tile->PromoImage = Parts::Picture(root, "Picture", {0.03f, 0.08f}, {0.3f, 0.92f});
            tile->GemsRewardLabel = TemplateLabel(root, "GemsReward", "", 24, {0.33f, 0.5f}, {0.97f, 0.92f});
            tile->RemainingTimeLabel = TemplateLabel(root, "Remaining", "", 18, {0.33f, 0.08f}, {0.97f, 0.48f});
            // Hidden until the panel finds a running promotion, so a shop without one shows no
            // empty banner.
            root->SetActive(false);
            panel->CrossPromoOffer = tile;
        }

        // Panel and Product are named by the caller, while View and N are deduced from the prefab
        // and the key array. Taking the array by reference keeps its length, so callers pass no
        // count.
        template <typename Panel, typename Product, typename View, size_t N>
        Panel* ProductRow(SceneObject* section, View* prefab, const char* const (&keys)[N])
        {
            SceneObject* row = TileRow(section);
            auto* panel = row->AddComponent<Panel>();
            panel->Prefab = prefab;
            // The panel's own object is also the parent of the tiles it makes, so they fall under
            // the row's layout.
            panel->PanelContent = row;
            // A key without a matching asset is skipped and the rest keep their order. With three
            // keys and the second one missing, the panel lists the first and the third, with no
            // null between them.
            for (const char* key : keys)
                if (Product* product = Pinned<Product>(key))
                    panel->Products.push_back(product);
            return panel;
        }

        // An unknown key gives an empty link, so a row can be set up the same way whether or not
        // the catalogue has its video reward.
        Engine::AssetLink<Rewards::TimedRewards::VideoRewardDefinition> Video(const char* key)
        {
            if (!Engine::Catalog::Current().Contains(key))
                return {};
            return Engine::AssetLink<Rewards::TimedRewards::VideoRewardDefinition>(key);
        }

        // Follows the same rule as Video: a currency the catalogue lacks becomes an empty link in
        // the scroll positions.
        Engine::AssetLink<GameCurrency> Currency(const char* key)
        {
            if (!Engine::Catalog::Current().Contains(key))
                return {};
            return Engine::AssetLink<GameCurrency>(key);
        }

        // Sets up the tab before it joins the panel's list. The bar must already carry a
        // NavigationPanel, as it is used here without a test: NavigationBar adds one first, and
        // AddShopTabToHub leaves early when there is none.
        void AddTab(SceneObject* bar, NavigationItem* tab, GameNavigation kind, Engine::UI::Button* button)
        {
            tab->m_NavigationTab = kind;
            tab->m_Button = button;
            bar->GetComponent<NavigationPanel>()->Navigators.emplace_back(tab);
        }

        // The shop's own bar: back to the hub, and the shop's tab.
        NavigationPanel* NavigationBar(SceneObject* root)
        {
            SceneObject* bar =
                TemplateBox(root, "NavigationPanel", {0, 0}, {1, 0.08f}, {0.15f, 0.18f, 0.25f, 1})->Owner();
            // Has to be added before the AddTab calls below, which look it up on the bar.
            auto* navigation = bar->AddComponent<NavigationPanel>();
            bar->GetTransform()->SetLocalScale({0, 1, 1});
            Engine::UI::Button* battle = Screens::TemplateButton(bar, "Battle", "Battle", {0.35f, 0.1f}, {0.65f, 0.9f},
                                                                 {0.75f, 0.45f, 0.12f, 1});
            // Battle is listed first in Navigators although the shop's button stands to its left:
            // the anchors set the place on the bar, not the order in the list.
            AddTab(bar, battle->Owner()->AddComponent<UI::Navigation::BattleScreenNavigation>(), GameNavigation::Battle,
                   battle);
            Engine::UI::Button* shop =
                Screens::TemplateButton(bar, "Shop", "Shop", {0.02f, 0.1f}, {0.32f, 0.9f}, Parts::PanelColor);
            AddTab(bar, shop->Owner()->AddComponent<UI::Navigation::ShopScreenNavigation>(), GameNavigation::Shop,
                   shop);
            return navigation;
        }

        // Top: the caption, the arena and the event shop's button. The scrolled column, top to
        // bottom: the special offers, the cross-promotion's banner, the card offers, the chests,
        // gold for gems with the free gold video, the gem packs with the offerwall and the gems
        // video, and the adventure panel. The event shop takes the column's place while it is
        // open. The bar at the bottom.
        SceneObject* BuildShopScreen()
        {
            // The whole tree hangs under this root, the tile templates included, so the pointers
            // between panels and prefabs stay within one template.
            SceneObject* root = SceneObject::CreateTemplate("ShopScreen");
            Stretch(root, {0, 0}, {1, 1});
            auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
            root->AddComponent<Engine::UI::Image>()->SetColor({0.11f, 0.13f, 0.19f, 1});
            auto* shop = root->AddComponent<ShopScreen>();
            shop->m_CanvasGroup = group;
            // Holder of the tile prefabs. Being inactive, it keeps them out of sight while the
            // panels still point at them.
            SceneObject* templates = SceneObject::Create("Templates", root);
            templates->SetActive(false);

            Engine::UI::Image* top = TemplateBox(root, "TopBar", {0, 0.92f}, {1, 1}, {0.15f, 0.18f, 0.25f, 1});
            top->SetRaycastTarget(false);
            TemplateLabel(top->Owner(), "Caption", "Shop", 32, {0.03f, 0.1f}, {0.22f, 0.9f})->SetColor(Parts::Gold);
            shop->currentArenaText = TemplateLabel(top->Owner(), "Arena", "", 20, {0.22f, 0.1f}, {0.43f, 0.9f});
            Screens::BuildCurrencyBar(top->Owner(), {0.64f, 0.15f}, {0.97f, 0.85f});
            // The term is kept apart from the label, which starts empty and is filled when the
            // arena is known.
            shop->arenaTerm = Korvel::Framework::Localization::LocalizedTermId("Label/Arena");
            // The festival's shop opens from here while the festival is among the market's events.
            shop->MarketEvents.emplace_back(FestivalEventAddress);
            // One area for two buttons that cover it fully: "Events" opens the event shop and
            // "Back" leaves it. Just one of them should be active at a time, so the back button is
            // switched off below.
            SceneObject* toggle = Parts::Area(top->Owner(), "EventShopToggle", {0.44f, 0.14f}, {0.63f, 0.86f});
            shop->EventShopToggle = toggle->GetComponent<Engine::UI::LayoutRect>();
            shop->EventShopButton = Screens::TemplateButton(toggle, "EventShopButton", "Events", {0, 0}, {1, 1},
                                                            Screens::TemplateButtonColor, 20);
            shop->EventShopBackButton =
                Screens::TemplateButton(toggle, "EventShopBackButton", "Back", {0, 0}, {1, 1}, Parts::CloseColor, 20);
            shop->EventShopBackButton->Owner()->SetActive(false);

            // The scroller lies between the two bars: the bottom one ends at 0.08 and the top one
            // starts at 0.92, which leaves a gap of 0.005 at either end. The event shop's area
            // repeats these anchors, so change them together.
            const auto [scroll, content] = Screens::TemplateScroller(root, "Scroller", {0, 0.085f}, {1, 0.915f});
            auto* column = content->AddComponent<Engine::UI::VerticalLayout>();
            column->SetSpacing(10);
            // The column sets the width and height of its children. Widths are stretched to fill
            // it, heights are not, so a section keeps the height its LayoutElement asks for.
            column->SetChildControlWidth(true);
            column->SetChildControlHeight(true);
            column->SetChildForceExpandWidth(true);
            column->SetChildForceExpandHeight(false);
            // Makes the content as tall as its children ask, which gives the scroller its range.
            // With the six sections and the banner all showing, that is 1148 units of children and
            // six gaps of 10, so 1208.
            content->AddComponent<Engine::UI::ContentFitter>()->SetVerticalFit(
                Engine::UI::ContentFitter::FitMode::PreferredSize);
            shop->Scroller = scroll;

            // The sections are created in the order they appear on the screen. Moving one of these
            // blocks moves the section.
            SceneObject* offers = Section(content, "SpecialOffers", "Special offers", 180);
            SceneObject* offerRow = TileRow(offers);
            // This panel sits on the row, so its owner is the row and not the section with the
            // caption. The card offers below do it the other way round.
            auto* offerPanel = offerRow->AddComponent<ZelvanSpecialOfferPanel>();
            offerPanel->Prefab = Parts::OfferTile(templates);
            offerPanel->PanelContent = offerRow;
            shop->SpecialOffers = offerPanel;
            CrossPromoTile(content);

            // The panel is the section itself, so a row with no offer hides its caption too; its
            // slots are laid along the section under the caption.
            SceneObject* cards = Section(content, "CardOffers", "Card offers", 190);
            auto* cardRow = cards->AddComponent<Engine::UI::HorizontalLayout>();
            // The caption's band starts at 0.8 of the section, so it takes 0.2 * 190 = 38 units,
            // and the padding keeps the slots clear of it. What is left, 190 - 38 - 4 = 148, holds
            // a slot of 140.
            cardRow->SetPadding({0, 0, 38, 4});
            cardRow->SetSpacing(6);
            // With no control and no stretching, the slots keep the 96 by 140 they were built with
            // and are only placed, centred as a group.
            cardRow->SetChildControlWidth(false);
            cardRow->SetChildControlHeight(false);
            cardRow->SetChildForceExpandWidth(false);
            cardRow->SetChildForceExpandHeight(false);
            cardRow->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
            auto* cardPanel = cards->AddComponent<Scripts::UI::Shop::CardPurchaseSlotPanel>();
            cardPanel->Prefab = Parts::CardSlot(templates, "CardOffer", {96, 140});
            cardPanel->RefreshTimer = TemplateLabel(cards, "Renewal", "", 18, {0.6f, 0.8f}, {0.97f, 0.98f});
            // The section itself is the slots' layout group, so the backing, the caption and the
            // renewal label would be lined up as if they were slots. The loop takes out the
            // children present at this moment: it must come after the renewal label is made and
            // before the panel adds a slot.
            for (size_t i = 0; i < cards->ChildCount(); ++i)
                cards->GetChild(i)->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
            shop->CardOffersPanel = cardPanel;

            SceneObject* chests = Section(content, "Chests", "Chests", 180);
            auto* chestPanel = ProductRow<InGameChestProductPanel, InGameChestProduct>(
                chests,
                Parts::ProductView<Korvel::Framework::Shop::Views::InGameChestProductMonoTemplate>(templates, "Chest",
                                                                                                   TileSize),
                Chests);
            // No video tile for the chests: the flag is off and the link is empty. The gold and
            // gems rows below turn it on and name their reward.
            shop->ChestProductSetups.push_back({chestPanel, false, {}});

            SceneObject* gold = Section(content, "Gold", "Gold", 180);
            // Kept in a variable because the event shop is given the same view further down.
            auto* exchangeView = Parts::ExchangeView(templates, "Exchange", TileSize);
            auto* exchangePanel =
                ProductRow<InGameExchangeProductPanel, InGameExchangeProduct>(gold, exchangeView, Exchanges);
            shop->InGameProductSetups.push_back({exchangePanel, true, Video(FreeGoldVideo)});

            SceneObject* gems = Section(content, "Gems", "Gems", 180);
            auto* storeView = StoreTile(templates);
            auto* storePanel = ProductRow<InAppShopProductPanel, ShopProduct>(gems, storeView, StoreProducts);
            shop->InAppSetups.push_back({storePanel, true, Video(GemsVideo)});

            SceneObject* adventure = Section(content, "Adventure", "Adventure", 110);
            TemplateLabel(adventure, "Hint", "Perk and hero chests wait in the adventure's own shop.", 16,
                          {0.03f, 0.05f}, {0.97f, 0.75f});
            // The screen needs the section itself, as it hides the panel while the adventure is
            // locked.
            shop->AdventurePanel = adventure;

            // Prefabs for the extra tiles that the screen itself adds to the rows whose setup asks
            // for them.
            shop->VideoRewardPrefab = VideoTile(templates);
            shop->OfferwallTilePrefab = OfferwallTile(templates);
            // Where the screen scrolls when a currency runs short. The section's top is the real
            // target, and the number is the fallback scroll position, with 0 at the bottom of the
            // column and 1 at the top.
            shop->CurrnecyPositions.push_back({Currency(GemsKey), 0, gems->GetComponent<Engine::UI::LayoutRect>()});
            shop->CurrnecyPositions.push_back({Currency(GoldKey), 0.4f, gold->GetComponent<Engine::UI::LayoutRect>()});

            // The event shop, in the column's place while it is open, with the column's tiles.
            SceneObject* eventArea = Parts::Area(root, "EventShop", {0, 0.085f}, {1, 0.915f});
            Parts::EventShopViews eventViews;
            // The views are read back from the panels and the screen, so this must follow the
            // lines that set those prefabs. Run earlier, it would hand the event shop views that
            // are not there yet.
            eventViews.CardSlot = cardPanel->Prefab.Get();
            eventViews.Chest = chestPanel->Prefab.Get();
            eventViews.Exchange = exchangeView;
            eventViews.Offer = offerPanel->Prefab.Get();
            eventViews.VideoReward = shop->VideoRewardPrefab.Get();
            auto* eventShop = Parts::EventShop(eventArea, eventViews);
            // Starts hidden because it covers the same area as the scroller, and the two are shown
            // in turn.
            eventArea->SetActive(false);
            shop->EventShop = eventShop;

            shop->NavigationPanel = NavigationBar(root);
            return root;
        }

        // The hub's bar gains the shop tab on its left.
        void AddShopTabToHub(SceneObject* hub)
        {
            // Leaves the hub alone when it is null, when it has no bar, or when the bar has no
            // NavigationPanel. A bar that already has a "Shop" child is left alone too, so a
            // second run adds no second tab.
            Engine::Transform* barTransform = hub != nullptr ? hub->GetTransform()->Find("NavigationPanel") : nullptr;
            SceneObject* bar = barTransform != nullptr ? barTransform->Owner() : nullptr;
            if (bar == nullptr || bar->GetComponent<NavigationPanel>() == nullptr ||
                bar->GetTransform()->Find("Shop") != nullptr)
                return;
            Engine::UI::Button* shop =
                Screens::TemplateButton(bar, "Shop", "Shop", {0.01f, 0.1f}, {0.24f, 0.9f}, {0.2f, 0.24f, 0.32f, 1});
            AddTab(bar, shop->Owner()->AddComponent<UI::Navigation::ShopScreenNavigation>(), GameNavigation::Shop,
                   shop);
            // Comes last, when the new tab is both a child of the bar and in its list, so that the
            // spreading counts it in.
            Screens::SpreadHubTabs(bar);
        }
    } // namespace

    // Has to run before the shop or the hub's tab is wanted. It passes on the two functions and
    // builds no screen itself.
    void RegisterShopScreenContent()
    {
        Engine::TemplateRegistry::Register(ShopScreen::TemplateAddress, &BuildShopScreen, true);
        Screens::ExtendBattleScreenTemplate(&AddShopTabToHub);
    }
} // namespace Scripts::Runtime::Shop
