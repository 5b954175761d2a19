/*
 * Builds shop offer views in a headless scene and checks what their labels, cells and events show
 * for given products. A view is given a product through SetProduct, or an offer through Show, and
 * then follows that product's refresh events. The bundle tests put three such views under a parent
 * view that routes a cell's click to the offer's chosen product. The last tests cover the panel
 * that creates a template row per offer. Some effects, such as the bundle's binding and the
 * removal of rows, need a frame to run before they can be checked.
 */
#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Localization/Terms.h"
#include "framework/Shop/ShopProduct.h"
#include "framework/SpecialOffers/SpecialOfferMonoTemplate.h"
#include "game/BoothstrapCore/RunningGameContext.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Products/RankRewards.h"
#include "game/RecordsTesting/SpecialOfferFakes.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/Shop/EventOfferUnitCountAbGate.h"
#include "game/Shop/MultipleSpecialOfferPrefab.h"
#include "game/Shop/SingleProductSpecialOfferPrefab.h"
#include "game/Shop/SpecialOfferWithPrefab.h"
#include "game/Shop/ZelvanSpecialOfferPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Korvel::Framework::Shop::ConsumableShopProduct;
    using Korvel::Framework::Shop::GameProduct;
    using Korvel::Framework::Shop::IGameProduct;
    using Korvel::Framework::Shop::ShopProduct;
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;
    using Scripts::Runtime::Shop::CurrencyView;
    using Scripts::Runtime::Shop::GameCurrencyText;
    using Scripts::Runtime::Shop::MultipleProductsSpecialOfferWithPrefab;
    using Scripts::Runtime::Shop::MultipleSpecialOfferPrefab;
    using Scripts::Runtime::Shop::SingleProductSpecialOfferPrefab;
    using Scripts::Runtime::Shop::SpecialOfferWithPrefab;
    using Scripts::Runtime::Shop::ZelvanSpecialOfferMonoTemplate;
    using Scripts::Runtime::Shop::ZelvanSpecialOfferPanel;
    using RewardPtr = Scripts::Runtime::Shop::Products::RewardAmountPtr;

    // Goes through the localization lookup instead of spelling the words out, so the comparisons
    // hold whichever text the term resolves to.
    std::string BoughtText()
    {
        return Korvel::Framework::Core::Localization::Terms::TextOrTerm("Info/Bought");
    }

    // Gives the new object a layout rectangle before the requested component. The returned pointer
    // is not owning; it is valid until the scene object is destroyed.
    template <typename T> T* Child(Engine::SceneObject* parent, const char* name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        object->AddComponent<Engine::UI::LayoutRect>();
        return object->AddComponent<T>();
    }

    // A reward cell that remembers what it shows.
    class Cell : public Engine::Behaviour<Cell, Scripts::Runtime::Rewards::Views::RewardPrefab>
    {
    protected:
        // Both hooks do nothing: the tests read the bound reward from the base class through
        // Reward(), so the cell needs no labels.
        void SetupDetails(const IRewardAmount&) override {}
        void SetupDetails(const IRewardPreview&) override {}
    };

    // A store product that gives unit cards.
    class CardProduct : public Engine::DataAssetOf<CardProduct, ShopProduct>,
                        public Scripts::Runtime::Shop::Products::IRewardUnitCardProduct
    {
    public:
        // The single card is the first of the list, or null when there is none, while
        // RewardUnitCards gives the whole list. Views that fill all cells with one card and views
        // that spread cards can thus be told apart.
        RewardPtr RewardUnitCard() const override { return Rewards.empty() ? nullptr : Rewards.front(); }
        std::vector<RewardPtr> RewardUnitCards() const override { return Rewards; }
        std::vector<RewardPtr> Rewards;
    };

    class SpecialOfferViewsTest : public ::testing::Test
    {
    protected:
        // Products outlive the views that show them, as the game's assets do.
        template <typename T> std::shared_ptr<T> Keep(std::shared_ptr<T> product)
        {
            // Stored under the common base type, so one list can hold every kind of product.
            kept.push_back(product);
            return product;
        }

        // The price string keeps the first four characters of the number: 4.99 becomes "4.990000"
        // and then "$4.99". From ten upwards digits get lost, as 12.34 would give "$12.3", so
        // tests stay below that.
        std::shared_ptr<ConsumableShopProduct> StoreProduct(const std::string& id, double price = 4.99)
        {
            auto product = Keep(Engine::DataAsset::Create<ConsumableShopProduct>());
            product->_ProductId = id;
            product->_ProductPrice = "$" + std::to_string(price).substr(0, 4);
            product->Price = price;
            product->Currency = "USD";
            return product;
        }

        // A single-product view with its price labels.
        SingleProductSpecialOfferPrefab* SingleView(Engine::SceneObject* parent, const char* name = "View")
        {
            // Views with the same name may exist side by side, since tests hold on to the returned
            // pointer and do not look them up by name.
            auto* view = Child<SingleProductSpecialOfferPrefab>(parent, name);
            view->ProductPrice = Child<Engine::UI::Text>(view->Owner(), "Price");
            view->OriginalProductPrice = Child<Engine::UI::Text>(view->Owner(), "CrossedOut");
            return view;
        }

        // Declared ahead of the runtime so that it is destroyed after it; members go in reverse
        // order.
        std::vector<std::shared_ptr<Engine::Object>> kept;
        Engine::Testing::HeadlessRuntime runtime;
        // Created by a member initializer, so the runtime it lives in has to be declared before
        // it.
        Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    };
} // namespace

TEST_F(SpecialOfferViewsTest, TheCrossedOutPriceIsTheRealOneTimesTheMultiplierToTheNearestHalfWithTheCurrencyCode)
{
    struct Case
    {
        double Price;
        float Multiplier;
        const char* Shown;
    };
    // 4.99 times 2.5 is 12.475, which rounds to 12.5, and 0.99 rounds to 1. 1.2 is nearer to 1
    // than to 1.5, while 1.25 lies exactly between the two and goes up to 1.5. Whole results are
    // shown without decimals.
    for (const Case& c : {Case{4.99, 2.5f, "12.5 USD"}, Case{0.99, 1.0f, "1 USD"}, Case{1.2, 1.0f, "1 USD"},
                          Case{1.25, 1.0f, "1.5 USD"}})
    {
        SCOPED_TRACE(c.Shown);
        SingleProductSpecialOfferPrefab* view = SingleView(root);
        view->OriginalProductPriceMultiplier = c.Multiplier;
        auto product = StoreProduct("gems", c.Price);
        // The second argument says whether the product has been bought; a bought one would show
        // other text in place of the price.
        view->SetProduct(product.get(), false);
        EXPECT_EQ(view->OriginalProductPrice->GetText(), c.Shown);
        // The real price is the store's own string, untouched by the multiplier and the rounding.
        EXPECT_EQ(view->ProductPrice->GetText(), product->PriceString());
        // Each case gets a view of its own, so no text from the case before can satisfy a check.
        Engine::DestroyNow(view->Owner());
    }
}

TEST_F(SpecialOfferViewsTest, ABoughtProductSaysSoIgnoresClicksAndKeepsItsTextWhenTheStoreRefreshes)
{
    SingleProductSpecialOfferPrefab* view = SingleView(root);
    auto product = StoreProduct("gems");
    std::vector<IGameProduct*> clicks;
    view->OnSpecialOfferClick.Add([&](IGameProduct* clicked) { clicks.push_back(clicked); });

    // Set as bought first, so the later switch to not bought has to undo both the text and the
    // blocked click.
    view->SetProduct(product.get(), true);
    EXPECT_EQ(view->ProductPrice->GetText(), BoughtText());
    view->OnOfferClick();
    EXPECT_TRUE(clicks.empty());
    // The product is changed before the event is raised; a view that rewrote its label on refresh
    // would now show this price.
    product->_ProductPrice = "$9.99";
    product->OnProductDetailsRefreshed.Invoke(*product);
    EXPECT_EQ(view->ProductPrice->GetText(), BoughtText());

    // Not bought: the click asks for the product, and a refresh rewrites the prices.
    view->SetProduct(product.get(), false);
    view->OnOfferClick();
    // Exactly one entry: the click made while the product was bought left nothing behind.
    EXPECT_EQ(clicks, std::vector<IGameProduct*>{product.get()});
    product->_ProductPrice = "$1.99";
    // The two labels have different sources, so both values are changed: the main price is the
    // string, the crossed-out one is worked out from the number, where 1.99 rounds to 2.
    product->Price = 1.99;
    product->OnProductDetailsRefreshed.Invoke(*product);
    EXPECT_EQ(view->ProductPrice->GetText(), "$1.99");
    EXPECT_EQ(view->OriginalProductPrice->GetText(), "2 USD");

    // Another product: the first one's refreshes no longer reach the view.
    auto other = StoreProduct("other");
    // Binding another product has to end the subscription to the first. Otherwise the event below
    // would put a price on a view that no longer shows that product.
    view->SetProduct(other.get(), false);
    product->_ProductPrice = "$7.77";
    product->OnProductDetailsRefreshed.Invoke(*product);
    EXPECT_EQ(view->ProductPrice->GetText(), other->PriceString());
}

TEST_F(SpecialOfferViewsTest, CurrenciesFillTheirFixedLabelsAndAZeroChangeHidesItsLabelWithItsObjects)
{
    auto gold = Engine::DataAsset::Create<GameCurrency>();
    // The two currencies get different ids so that neither can be taken for the other when changes
    // are matched to labels.
    gold->SetId(1);
    auto gems = Engine::DataAsset::Create<GameCurrency>();
    gems->SetId(2);
    SingleProductSpecialOfferPrefab* view = SingleView(root);
    // Every label gets an icon besides its text, because showing or hiding has to reach the
    // additional objects as well.
    for (const auto& currency : {gold, gems})
    {
        GameCurrencyText label;
        label.Currency = currency;
        label.CurrencyText = Child<Engine::UI::Text>(view->Owner(), "Label");
        label.AdditionalGameObjects.emplace_back(Engine::SceneObject::Create("Icon", view->Owner()));
        view->CurenciiesLabels.push_back(label);
    }
    auto product = StoreProduct("pack");
    // Gold has an amount, gems a change of zero. The zero still has a label assigned, which makes
    // it the case where the label must vanish instead of reading "0".
    product->_GameRewards.Rewards = {CurrencyChange{gold, 250}, CurrencyChange{gems, 0}};
    view->SetProduct(product.get(), false);

    const GameCurrencyText& goldLabel = view->CurenciiesLabels[0];
    const GameCurrencyText& gemsLabel = view->CurenciiesLabels[1];
    EXPECT_EQ(goldLabel.CurrencyText->GetText(), "250");
    EXPECT_TRUE(goldLabel.CurrencyText->Owner()->ActiveSelf());
    EXPECT_TRUE(goldLabel.AdditionalGameObjects[0]->ActiveSelf());
    // The object that carries the text is switched off, not just the text emptied.
    EXPECT_FALSE(gemsLabel.CurrencyText->Owner()->ActiveSelf());
    EXPECT_FALSE(gemsLabel.AdditionalGameObjects[0]->ActiveSelf());
}

TEST_F(SpecialOfferViewsTest, GeneratedRowsLeaveTheCurrenciesWithAFixedLabelToItAndAreRebuiltOnEachShow)
{
    auto gold = Engine::DataAsset::Create<GameCurrency>();
    gold->SetId(1);
    auto gems = Engine::DataAsset::Create<GameCurrency>();
    gems->SetId(2);
    SingleProductSpecialOfferPrefab* view = SingleView(root);
    // Gold gets a fixed label while gems get none, so gems are the currency left for a generated
    // row.
    GameCurrencyText goldLabel;
    goldLabel.Currency = gold;
    goldLabel.CurrencyText = Child<Engine::UI::Text>(view->Owner(), "GoldLabel");
    view->CurenciiesLabels.push_back(goldLabel);
    Engine::SceneObject* content = Engine::SceneObject::Create("Rows", view->Owner());
    view->m_CurrencyContent = content;
    // The template row sits inside the content that receives the generated rows. It therefore
    // counts among the children and must survive when the rows are rebuilt.
    view->m_CurrencyPrefab = Child<CurrencyView>(content, "Row");
    view->m_CurrencyPrefab->Text = Child<Engine::UI::Text>(view->m_CurrencyPrefab->Owner(), "Value");
    // The two flags work together: the first turns generated rows on, the second leaves out
    // currencies that have a fixed label. Without the second, gold would appear twice.
    view->m_CurrencyGenerated = true;
    view->m_ExceptLabels = true;

    auto product = StoreProduct("pack");
    product->_GameRewards.Rewards = {CurrencyChange{gold, 500}, CurrencyChange{gems, 40}};
    view->SetProduct(product.get(), false);
    // Shown twice on purpose, since the second show has to replace the rows of the first instead
    // of adding to them.
    view->SetProduct(product.get(), false);
    // Lets a frame pass before the children are counted, so that rows dropped by the second show
    // are really gone.
    runtime.RunFrames(1);

    EXPECT_EQ(view->CurenciiesLabels[0].CurrencyText->GetText(), "500");
    // One row for two currencies: the gems row, as gold went to its label.
    ASSERT_EQ(view->GeneratedCurrencies().size(), 1u);
    CurrencyView* row = view->GeneratedCurrencies()[0].Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Text->GetText(), "40");
    EXPECT_TRUE(row->Owner()->ActiveSelf());
    EXPECT_FALSE(view->m_CurrencyPrefab->Owner()->ActiveSelf()) << "the template row stays hidden";
    // The argument includes inactive objects, so the hidden template is counted. Two is the
    // template plus the gems row; a leftover from the first show would make it three.
    EXPECT_EQ(content->GetComponentsInChildren<CurrencyView>(true).size(), 2u) << "the earlier show's row is gone";
}

TEST_F(SpecialOfferViewsTest, CardRewardsGoToTheirCells)
{
    auto first = std::make_shared<Scripts::Runtime::Rewards::CardRewardAmount>();
    auto second = std::make_shared<Scripts::Runtime::Rewards::CardRewardAmount>();
    auto hero = std::make_shared<Scripts::Runtime::Rewards::HeroRewardAmount>();
    // UnitCells lists what the two unit cells have to hold, in order; a null HeroCell means that
    // the hero cell must stay empty.
    struct Case
    {
        const char* Name;
        bool HeroCells;
        bool Multiple;
        std::vector<RewardPtr> Rewards;
        std::vector<RewardPtr> UnitCells;
        RewardPtr HeroCell;
    };
    // With hero cells and no spreading, the last unit card fills every cell: first, hero, second
    // gives second twice. Without hero cells the product's single card is used, which is the front
    // of the list, so second, first also gives second twice. Spreading puts one card into each
    // cell in order, and a hero without a hero cell is left out.
    const std::vector<Case> cases{
        {"hero cells, one card per cell: the last card in every cell",
         true,
         false,
         {first, hero, second},
         {second, second},
         hero},
        {"hero cells and spread cards", true, true, {first, second}, {first, second}, nullptr},
        {"no hero cells, spread cards", false, true, {first, second, hero}, {first, second}, nullptr},
        {"no hero cells: the single card everywhere", false, false, {second, first}, {second, second}, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SingleProductSpecialOfferPrefab* view = SingleView(root);
        Cell* unitA = Child<Cell>(view->Owner(), "UnitA");
        Cell* unitB = Child<Cell>(view->Owner(), "UnitB");
        view->m_RewardPrefabs = {unitA, unitB};
        // Created in every case but handed to the view in some. Where it is not handed over, it
        // has to stay without a reward.
        Cell* heroCell = Child<Cell>(view->Owner(), "Hero");
        if (c.HeroCells)
            view->m_HeroRewardPrefabs = {heroCell};
        view->m_MultipleCards = c.Multiple;
        auto product = Keep(Engine::DataAsset::Create<CardProduct>());
        product->_ProductId = "cards";
        product->Rewards = c.Rewards;
        view->SetProduct(product.get(), false);
        // Compares pointers, so the cell has to hold the very reward object of the product, not an
        // equal one.
        EXPECT_EQ(unitA->Reward(), c.UnitCells[0]);
        EXPECT_EQ(unitB->Reward(), c.UnitCells[1]);
        EXPECT_EQ(heroCell->Reward(), c.HeroCell);
        Engine::DestroyNow(view->Owner());
    }
}

TEST_F(SpecialOfferViewsTest, UnitCountsShowOnlyInTheOffersTestGroup)
{
    using Scripts::Runtime::Rewards::Views::RewardDetail;
    using Scripts::Runtime::Shop::EventOfferUnitCountAbGate;
    // Different amounts show that each target gets the count of its own card.
    auto three = std::make_shared<Scripts::Runtime::Rewards::UnitCardRewardAmount>();
    three->SetAmount(3);
    auto five = std::make_shared<Scripts::Runtime::Rewards::UnitCardRewardAmount>();
    five->SetAmount(5);
    struct Case
    {
        const char* Name;
        bool Running;
        bool InTestGroup;
        bool Cards;
        bool Shown;
    };
    // Shown is true for one combination: game running, test group on and product with cards. Each
    // other case switches off one of these conditions, so a failure points to the condition that
    // was ignored.
    for (const Case& c : {
             Case{"in the test group", true, true, true, true},
             Case{"outside it", true, false, true, false},
             Case{"before the game runs", false, true, true, false},
             Case{"a product without cards", true, true, false, false},
         })
    {
        SCOPED_TRACE(c.Name);
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeRemoteConfig remote;
        remote.Record.OffersABTestEnabled = c.InTestGroup;
        context.DependencyManager().Register(
            {Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&remote)});
        // Null stands for a game that is not running yet. The remote settings are still registered
        // in that case, so the missing context alone has to keep the counts hidden.
        Scripts::Runtime::Boothstrap::RunningGameContext::Set(c.Running ? &context : nullptr);

        SingleProductSpecialOfferPrefab* view = SingleView(root);
        // Placed on the view's own object and before the product is set, so it is present when the
        // view receives the product.
        auto* gate = view->Owner()->AddComponent<EventOfferUnitCountAbGate>();
        std::vector<RewardDetail*> targets;
        for (const char* name : {"CountA", "CountB", "CountC"})
        {
            auto* target = Child<RewardDetail>(view->Owner(), name);
            target->RewardValue = Child<Engine::UI::Text>(target->Owner(), "Value");
            // Three targets for two cards: the one left over has to stay empty instead of
            // repeating a count.
            gate->m_CountTargets.emplace_back(target);
            targets.push_back(target);
        }
        Engine::SceneObject* counts = Engine::SceneObject::Create("Counts", view->Owner());
        // The list holds a null on purpose; the gate has to skip it and still switch the real
        // container.
        gate->m_CountContainers = {counts, nullptr};

        std::shared_ptr<IGameProduct> product;
        if (c.Cards)
        {
            auto cards = Keep(Engine::DataAsset::Create<CardProduct>());
            cards->Rewards = {three, five};
            product = cards;
        }
        else
            product = StoreProduct("gems");
        view->SetProduct(product.get(), false);

        EXPECT_EQ(counts->ActiveSelf(), c.Shown);
        // The count is written after a multiplication sign, so three copies read as ×3. When
        // counts are hidden the text stays empty, not merely invisible.
        EXPECT_EQ(targets[0]->RewardValue->GetText(), c.Shown ? "\u00d73" : "");
        EXPECT_EQ(targets[1]->RewardValue->GetText(), c.Shown ? "\u00d75" : "");
        EXPECT_EQ(targets[2]->RewardValue->GetText(), "") << "no third card";
        // Shown again as the gate decided each time the view comes back.
        counts->SetActive(!c.Shown);
        view->Owner()->SetActive(false);
        view->Owner()->SetActive(true);
        EXPECT_EQ(counts->ActiveSelf(), c.Shown);
        Engine::DestroyNow(view->Owner());
        // The pointer is global while the context is local to this pass of the loop. Left in
        // place, it would point to a destroyed object in whatever runs next.
        Scripts::Runtime::Boothstrap::RunningGameContext::Set(nullptr);
    }
}

TEST_F(SpecialOfferViewsTest, ShowingAnOfferBindsItsProductAndChoosesItForABundle)
{
    SingleProductSpecialOfferPrefab* view = SingleView(root);
    view->NameLabel = Child<Engine::UI::Text>(view->Owner(), "Name");
    auto product = StoreProduct("gems");
    // Show takes the offer by reference, so one on the stack is enough for this check.
    SpecialOfferWithPrefab offer;
    offer.Product = product;
    view->Show(offer);
    EXPECT_EQ(view->GetProduct(), product.get());
    EXPECT_EQ(view->ProductPrice->GetText(), product->PriceString());

    // Products stays empty; the bundle has just its own Product. GetProduct returns it after the
    // view has shown the bundle.
    MultipleProductsSpecialOfferWithPrefab bundle;
    bundle.Product = product;
    view->Show(bundle);
    EXPECT_EQ(bundle.GetProduct(), product.get()) << "the single view chooses the bundle's own product";
}

namespace
{
    // Adds a bundle of three products, a, b and c, with one cell for each, to the fixture above.
    // Cells and products are matched by position, so both lists are filled in the same loop.
    class BundleViewTest : public SpecialOfferViewsTest
    {
    protected:
        BundleViewTest()
        {
            view = Child<MultipleSpecialOfferPrefab>(root, "Bundle");
            for (const char* id : {"a", "b", "c"})
            {
                products.push_back(StoreProduct(id));
                offer->Products.emplace_back(products.back());
                view->Offers.emplace_back(SingleView(view->Owner(), id));
            }
            offer->m_OfferId = "bundle";
            // Lets single products of the bundle count as bought; one test turns it off again to
            // see the difference.
            offer->m_AllowBuyEachProduct = true;
            // The view binds its cells when it starts.
            runtime.RunFrames(1);
        }

        // Valid for 0 to 2, in the order a, b, c, the same index as in products.
        SingleProductSpecialOfferPrefab* CellOf(size_t i) { return view->Offers[i].Get(); }

        MultipleSpecialOfferPrefab* view = nullptr;
        std::vector<std::shared_ptr<ConsumableShopProduct>> products;
        // Held by a shared pointer because the template's SetOffer takes one. It is created before
        // the constructor body runs, which already adds products to it.
        std::shared_ptr<MultipleProductsSpecialOfferWithPrefab> offer =
            std::make_shared<MultipleProductsSpecialOfferWithPrefab>();
    };
} // namespace

TEST_F(BundleViewTest, AfterBuyingBOfABCTheCellOfBSaysBoughtAndTheOthersShowTheirPrices)
{
    // Recorded in the offer before the view shows it, so the cells have to take their state from
    // the offer and not from a purchase event.
    offer->SetProductBought(products[1].get());
    view->Show(*offer);
    EXPECT_EQ(CellOf(0)->ProductPrice->GetText(), products[0]->PriceString());
    EXPECT_EQ(CellOf(1)->ProductPrice->GetText(), BoughtText());
    EXPECT_EQ(CellOf(2)->ProductPrice->GetText(), products[2]->PriceString());
    // Checks the state as well as the text, since a cell could show the right words and still
    // accept clicks.
    EXPECT_FALSE(CellOf(0)->IsBought());
    EXPECT_TRUE(CellOf(1)->IsBought());

    // Without buying each, nothing reads as bought.
    offer->m_AllowBuyEachProduct = false;
    // The purchase of b is not taken back. With the flag off it has to be ignored, and it takes
    // another Show for the cells to pick that up.
    view->Show(*offer);
    EXPECT_EQ(CellOf(1)->ProductPrice->GetText(), products[1]->PriceString());
}

TEST_F(BundleViewTest, AClickOnACellChoosesItsProductAndRaisesTheViewsClickWithIt)
{
    offer->SetProductBought(products[1].get());
    view->Show(*offer);
    std::vector<IGameProduct*> clicks;
    view->OnSpecialOfferClick.Add([&](IGameProduct* product) { clicks.push_back(product); });

    // The click goes to a cell, but the listener sits on the bundle view, so the cell's event has
    // to be passed on.
    CellOf(2)->OnOfferClick();
    EXPECT_EQ(offer->GetProduct(), products[2].get());
    // The bundle view reports the product chosen in its offer, so both now answer with c.
    EXPECT_EQ(view->GetProduct(), products[2].get());
    CellOf(1)->OnOfferClick();
    EXPECT_EQ(clicks, std::vector<IGameProduct*>{products[2].get()}) << "a bought cell takes no clicks";
}

TEST_F(BundleViewTest, InATemplateTheChosenCellsPurchaseReportsTheOfferBought)
{
    // The template's object is separate from root, where the bundle view already lives.
    Engine::SceneObject* holder = Engine::SceneObject::Create("Template");
    auto* offerTemplate = holder->AddComponent<Korvel::Framework::Shop::SpecialOffers::SpecialOfferMonoTemplate>();
    // Points the template at the parent of the existing view. The assertion below expects it to
    // use that view and not another one.
    offerTemplate->OfferViewParent = root;
    std::vector<std::string> events;
    offerTemplate->_OnProductClick.Add([&](const void*, const std::shared_ptr<ISpecialOffer>& shown)
                                       { events.push_back("click " + shown->Id()); });
    offerTemplate->_OnProductBought.Add([&](const void*, const std::shared_ptr<ISpecialOffer>& shown)
                                        { events.push_back("bought " + shown->Id()); });
    // SetOffer is asynchronous; the view is bound only after it has finished, so the test waits
    // before clicking.
    runtime.Await(offerTemplate->SetOffer(offer));
    ASSERT_EQ(offerTemplate->OfferView(), view);

    // The click comes first because it chooses c. A purchase is then reported for the chosen
    // product.
    CellOf(2)->OnOfferClick();
    products[2]->OnProductBought.Invoke({products[2].get(), ""});
    // Product a belongs to the same offer but was not chosen, so its purchase has to add nothing:
    // the list ends with two events.
    products[0]->OnProductBought.Invoke({products[0].get(), ""});
    EXPECT_EQ(events, (std::vector<std::string>{"click bundle", "bought bundle"}));
}

TEST_F(SpecialOfferViewsTest, RemovingAnOfferDropsOnlyTheFirstTemplateWithItsId)
{
    Engine::SceneObject* templates = Engine::SceneObject::Create("Templates");
    // The prefab hangs under an object of its own, away from the panel's content, so it is not
    // mistaken for one of the rows.
    auto* prefab = Child<ZelvanSpecialOfferMonoTemplate>(templates, "Offer");
    prefab->OfferIdDebugObject = Engine::SceneObject::Create("Debug", prefab->Owner());
    auto* panel = Child<ZelvanSpecialOfferPanel>(root, "Offers");
    panel->Prefab = prefab;
    panel->PanelContent = panel->Owner();
    // The first and the third offer share an id but are different objects, which is what makes
    // removal by id ambiguous.
    std::vector<std::shared_ptr<Scripts::Runtime::Shop::ISpecialOfferWithPrefab>> offers{
        std::make_shared<Scripts::Testing::ViewOffer>("same", nullptr),
        std::make_shared<Scripts::Testing::ViewOffer>("other", nullptr),
        std::make_shared<Scripts::Testing::ViewOffer>("same", nullptr)};
    panel->Create(offers);
    std::vector<ZelvanSpecialOfferMonoTemplate*> before = panel->Views();
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[0]->OfferId(), "same");
    EXPECT_EQ(before[0]->CurrentOffer(), offers[0]);
    // The debug object is copied with the prefab and has to be hidden in the new row.
    EXPECT_FALSE(before[0]->OfferIdDebugObject->ActiveSelf());

    // An id that no row has leaves the rows and their order unchanged.
    panel->Remove(Scripts::Testing::PlainOffer("missing", nullptr));
    EXPECT_EQ(panel->Views(), before);

    // Passes the third offer, yet the first row goes: rows are matched by id from the front, not
    // by the offer object. The third row, whose offer was passed in, stays.
    panel->Remove(*offers[2]);
    EXPECT_EQ(panel->Views(), (std::vector<ZelvanSpecialOfferMonoTemplate*>{before[1], before[2]}));
    // The removed row is switched off at once, while its object still exists until the next frame;
    // that is why it can be read here.
    EXPECT_FALSE(before[0]->Owner()->ActiveSelf());
    // Taken while the row still exists. After the frame the raw pointer may no longer be followed,
    // but the reference then answers null.
    const Engine::ObjectRef<ZelvanSpecialOfferMonoTemplate> removed(before[0]);
    runtime.RunFrames(1);
    EXPECT_EQ(removed.Get(), nullptr);

    panel->Clear();
    // Checked without running a frame, as the row may be gone after one.
    EXPECT_FALSE(before[1]->Owner()->ActiveSelf()) << "cleared rows are hidden at once";
    EXPECT_TRUE(panel->Views().empty());
}

TEST_F(SpecialOfferViewsTest, APanelsListenersHearTheTemplateAsSenderAndLeaveItWhenThePanelGoes)
{
    Engine::SceneObject* templates = Engine::SceneObject::Create("Templates");
    auto* prefab = Child<ZelvanSpecialOfferMonoTemplate>(templates, "Offer");
    auto* panel = Child<ZelvanSpecialOfferPanel>(root, "Offers");
    panel->Prefab = prefab;
    // The content lies outside the panel, so the rows outlive it. This makes the click after the
    // panel's destruction possible.
    Engine::SceneObject* content = Engine::SceneObject::Create("Content");
    panel->PanelContent = content;
    std::vector<const void*> senders;
    panel->OnProductClick.Add([&](const void* sender, const std::shared_ptr<ISpecialOffer>&)
                              { senders.push_back(sender); });
    // The row is created after the listener was added to the panel, so the panel has to pass
    // clicks of later rows on as well.
    panel->Create({std::make_shared<Scripts::Testing::ViewOffer>("a", nullptr)});
    ZelvanSpecialOfferMonoTemplate* row = panel->Views()[0];
    row->Click();
    // The sender is a void pointer to the base template. The cast makes the expected address that
    // of the base part, which can differ from the address of the whole object.
    EXPECT_EQ(senders, std::vector<const void*>{
                           static_cast<const Korvel::Framework::Shop::SpecialOffers::SpecialOfferMonoTemplate*>(row)});

    Engine::DestroyNow(panel->Owner());
    row->Click();
    // Still the one click from before. A panel that left its handler on the row would be called
    // here after it was destroyed.
    EXPECT_EQ(senders.size(), 1u);
}
