/*
 * Tests how an offer template picks, loads, replaces and drops its view, and how clicks and
 * purchases travel from the view through the template to listeners. The fixture builds a template
 * whose views sit under its own object and records the events in one list, so their order is
 * checked too. A test gives a view its product by hand, clicks it, and then raises the product's
 * bought or failed event itself, as no real purchase runs. The last test puts rows into a panel
 * and follows the same path through it.
 */
#include "framework/SpecialOffers/SpecialOfferMonoTemplate.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Shop/ShopProduct.h"
#include "framework/SpecialOffers/SpecialOfferPrefab.h"
#include "framework/SpecialOffers/SpecialOffersPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    using namespace Korvel::Framework::Shop::SpecialOffers;
    using Korvel::Framework::Shop::GameProductEventArgs;
    using Korvel::Framework::Shop::IGameProduct;
    using Korvel::Framework::Shop::InGameProduct;

    // A view that sells the product it was given and counts its shows.
    class CountingView : public Engine::Behaviour<CountingView, SpecialOfferPrefab>
    {
    public:
        // Null until a test sets it; a click then raises the click event but binds no purchase.
        IGameProduct* GetProduct() override { return Product; }
        void Show(ISpecialOffer& offer) override
        {
            // Counted in the override, so a show is noticed even when the view has no labels or
            // images to fill.
            ++Shows;
            SpecialOfferPrefab::Show(offer);
        }
        IGameProduct* Product = nullptr;
        int Shows = 0;
    };

    // An offer that may name a view asset.
    class ShownOffer : public ISpecialOffer
    {
    public:
        // Whether a view is named is kept apart from the key, so an offer can name an asset that
        // does not exist, which the template treats differently from naming none.
        ShownOffer(std::string id, std::string view = {}, bool namesView = false)
            : View(std::move(view)), NamesView(namesView), m_Id(std::move(id))
        {
        }
        std::string Id() const override { return m_Id; }
        std::string Name() const override { return "Offer " + m_Id; }
        bool WasShown() const override { return false; }
        bool Expired() const override { return false; }
        Engine::TimeSpan RemainingTime() const override { return Remaining; }
        IGameProduct* GetProduct() override { return &Product; }
        void Start(Engine::DateTime) override {}
        // Does nothing, so Remaining stays exactly what a test puts there.
        void Update(Engine::DateTime) override {}
        void Load(const ISpecialOfferData&) override {}
        std::shared_ptr<ISpecialOfferData> ToFLatData() const override { return nullptr; }
        void Show() override {}

        Engine::AssetRef View;
        bool NamesView;
        Engine::TimeSpan Remaining = Engine::TimeSpan::FromHours(1);
        InGameProduct Product;

    private:
        std::string m_Id;
    };

    // The template as the game makes it: offers that name a view asset are shown by that view.
    class AssetTemplate : public Engine::Behaviour<AssetTemplate, SpecialOfferMonoTemplate>
    {
    protected:
        const Engine::AssetRef* ViewAssetOf(const ISpecialOffer& offer) const override
        {
            const auto* ours = dynamic_cast<const ShownOffer*>(&offer);
            // The pointer leads into the offer itself and holds only as long as the offer does;
            // the template copies the reference before it waits.
            return ours != nullptr && ours->NamesView ? &ours->View : nullptr;
        }
    };

    // Clicks and purchases go into one list, so a test compares what happened and in which order
    // in a single step.
    struct Recorded
    {
        std::vector<std::string> Events;
        void Clicked(const void*, const std::shared_ptr<ISpecialOffer>& offer)
        {
            Events.push_back("click " + (offer ? offer->Id() : std::string("none")));
        }
        void Bought(const void*, const std::shared_ptr<ISpecialOffer>& offer)
        {
            Events.push_back("bought " + (offer ? offer->Id() : std::string("none")));
        }
    };

    class SpecialOfferMonoTemplateTest : public ::testing::Test
    {
    protected:
        SpecialOfferMonoTemplateTest()
        {
            // The manager is shared by the whole process, so loads left from an earlier test would
            // otherwise show up in CachedCount.
            Korvel::Framework::Addressables::AddressableManager::Reset();
            Engine::TemplateRegistry::Register("test/offers/View",
                                               []
                                               {
                                                   Engine::SceneObject* root =
                                                       Engine::SceneObject::CreateTemplate("LoadedView");
                                                   root->AddComponent<Engine::UI::LayoutRect>();
                                                   root->AddComponent<CountingView>();
                                                   return root;
                                               });
            // This key is registered, so the template accepts it and the load itself fails.
            // "test/offers/Missing" is not registered and stands for an invalid reference.
            Engine::TemplateRegistry::Register("test/offers/Broken",
                                               []() -> Engine::SceneObject* { throw std::runtime_error("no view"); });
            root = Engine::SceneObject::Create("Template");
            offerTemplate = root->AddComponent<AssetTemplate>();
            // The template's own object is the parent, so built-in views and loaded copies land in
            // the same place and Views finds both.
            offerTemplate->OfferViewParent = root;
            offerTemplate->_OnProductClick.Add({&recorded, &Recorded::Clicked});
            offerTemplate->_OnProductBought.Add({&recorded, &Recorded::Bought});
        }
        ~SpecialOfferMonoTemplateTest() override
        {
            Korvel::Framework::Addressables::AddressableManager::Reset();
            Engine::TemplateRegistry::Reset();
        }

        // Call this before Set: the template looks for a built-in view only while SetOffer runs.
        CountingView* BuiltInView()
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("BuiltIn", root);
            object->AddComponent<Engine::UI::LayoutRect>();
            return object->AddComponent<CountingView>();
        }

        // The views placed under the template, built-in ones included, alive ones only.
        std::vector<CountingView*> Views() const { return root->GetComponentsInChildren<CountingView>(true); }

        // Runs the show to its end; an error from a view load comes out of this call.
        void Set(const std::shared_ptr<ISpecialOffer>& offer) { runtime.Await(offerTemplate->SetOffer(offer)); }

        Engine::Testing::HeadlessRuntime runtime;
        Recorded recorded;
        Engine::SceneObject* root = nullptr;
        AssetTemplate* offerTemplate = nullptr;
    };

    // Raises the event a finished purchase raises. If nobody is bound to the product, nothing
    // happens.
    void Confirm(IGameProduct& product)
    {
        product.OnProductBought.Invoke(GameProductEventArgs{&product, ""});
    }

    // Raises the event of a purchase that did not go through; the template only unbinds and
    // reports nothing.
    void Fail(IGameProduct& product)
    {
        product.OnProductBuyFailed.Invoke(GameProductEventArgs{&product, "cancelled"});
    }
} // namespace

TEST_F(SpecialOfferMonoTemplateTest, AnOfferWithoutAViewAssetIsShownByTheBuiltInViewAndItsClickBuysTheViewsProduct)
{
    CountingView* view = BuiltInView();
    auto offer = std::make_shared<ShownOffer>("plain");
    // The view's product is what the click passes on, so the template binds to it and hears the
    // Confirm below.
    view->Product = &offer->Product;
    Set(offer);

    EXPECT_EQ(offerTemplate->OfferView(), view);
    EXPECT_EQ(view->Shows, 1);
    view->OnOfferClick();
    EXPECT_EQ(recorded.Events, (std::vector<std::string>{"click plain"}));
    Confirm(offer->Product);
    EXPECT_EQ(recorded.Events, (std::vector<std::string>{"click plain", "bought plain"}));
    // The first purchase took the template's bindings off, so this one is not heard.
    Confirm(offer->Product);
    EXPECT_EQ(recorded.Events.size(), 2u) << "a bought product lets the template go";
}

TEST_F(SpecialOfferMonoTemplateTest, AnOfferWithAViewAssetGetsACopyOfItThatReplacesTheEarlierLoadedView)
{
    auto first = std::make_shared<ShownOffer>("first", "test/offers/View", true);
    Set(first);
    ASSERT_EQ(Views().size(), 1u);
    CountingView* loaded = Views()[0];
    EXPECT_EQ(offerTemplate->OfferView(), loaded);
    // The loaded copy is placed under OfferViewParent, which is the template's object here.
    EXPECT_EQ(loaded->Owner()->Parent(), root);
    EXPECT_EQ(loaded->Shows, 1);
    loaded->Product = &first->Product;
    loaded->OnOfferClick();
    EXPECT_EQ(recorded.Events, (std::vector<std::string>{"click first"}));

    auto second = std::make_shared<ShownOffer>("second", "test/offers/View", true);
    Set(second);
    // A frame runs before the views are counted, so that the replaced view's destruction has taken
    // effect.
    runtime.RunFrames(1);
    ASSERT_EQ(Views().size(), 1u) << "the first offer's view is gone";
    EXPECT_NE(Views()[0], loaded);
    EXPECT_EQ(offerTemplate->OfferView(), Views()[0]);

    // An invalid view asset keeps the view there is.
    auto invalid = std::make_shared<ShownOffer>("invalid", "test/offers/Missing", true);
    CountingView* kept = Views()[0];
    Set(invalid);
    EXPECT_EQ(offerTemplate->OfferView(), kept);
    // One show came from the second offer and one from the invalid one: the view stays, but it is
    // filled with the new offer.
    EXPECT_EQ(kept->Shows, 2);
}

TEST_F(SpecialOfferMonoTemplateTest, TheLoadedViewsAssetIsHeldExactlyAsLongAsTheViewLives)
{
    Set(std::make_shared<ShownOffer>("first", "test/offers/View", true));
    EXPECT_EQ(Korvel::Framework::Addressables::AddressableManager::CachedCount(), 1u);
    // The view is destroyed from outside, not by the template. Its destroy token gives the load
    // back all the same, which empties the cache.
    Engine::Destroy(Views()[0]->Owner());
    runtime.RunFrames(1);
    EXPECT_EQ(Korvel::Framework::Addressables::AddressableManager::CachedCount(), 0u);
}

TEST_F(SpecialOfferMonoTemplateTest, WithoutAnyViewNothingIsShownAndNoClickIsRaised)
{
    auto offer = std::make_shared<ShownOffer>("plain");
    Set(offer);
    EXPECT_EQ(offerTemplate->OfferView(), nullptr);
    // Lets Update run with an offer but no view, which it has to pass over.
    runtime.RunFrames(2);
    // Without a view there was no click, so the template never bound to the product and does not
    // hear this purchase.
    Confirm(offer->Product);
    EXPECT_TRUE(recorded.Events.empty());
}

TEST_F(SpecialOfferMonoTemplateTest, AFailedPurchaseUnbindsTheTemplateFromTheProduct)
{
    CountingView* view = BuiltInView();
    auto offer = std::make_shared<ShownOffer>("plain");
    view->Product = &offer->Product;
    Set(offer);
    view->OnOfferClick();
    // The second click binds both handlers once more, so one failure has to remove two bindings
    // from each event.
    view->OnOfferClick();
    Fail(offer->Product);
    EXPECT_TRUE(offer->Product.OnProductBought.Empty());
    EXPECT_TRUE(offer->Product.OnProductBuyFailed.Empty());
    // With the bindings gone this purchase is not reported, and the list keeps just the two
    // clicks.
    Confirm(offer->Product);
    EXPECT_EQ(recorded.Events, (std::vector<std::string>{"click plain", "click plain"}))
        << "a later purchase of the product does not reach the template";
}

TEST_F(SpecialOfferMonoTemplateTest, TwoClicksBeforeThePurchaseEndsReportItBoughtOnce)
{
    CountingView* view = BuiltInView();
    auto offer = std::make_shared<ShownOffer>("plain");
    view->Product = &offer->Product;
    Set(offer);
    view->OnOfferClick();
    view->OnOfferClick();
    // The product calls the template twice, once for each click. The first call clears both
    // bindings, which keeps the second from reporting again.
    Confirm(offer->Product);
    EXPECT_EQ(recorded.Events, (std::vector<std::string>{"click plain", "click plain", "bought plain"}));
}

TEST_F(SpecialOfferMonoTemplateTest, DisablingTheTemplateLetsAPurchaseInFlightGo)
{
    CountingView* view = BuiltInView();
    auto offer = std::make_shared<ShownOffer>("plain");
    view->Product = &offer->Product;
    Set(offer);
    view->OnOfferClick();
    // Deactivating the object disables the template, and that takes its handlers off the offer's
    // product before the purchase is confirmed.
    root->SetActive(false);
    Confirm(offer->Product);
    EXPECT_EQ(recorded.Events, (std::vector<std::string>{"click plain"}));
}

TEST_F(SpecialOfferMonoTemplateTest, AFailedViewLoadEndsTheShowWithTheErrorAndLeavesNoView)
{
    Set(std::make_shared<ShownOffer>("first", "test/offers/View", true));
    auto broken = std::make_shared<ShownOffer>("broken", "test/offers/Broken", true);
    // The first offer's view is destroyed before this load starts, so after the failure neither an
    // old nor a new view is there.
    EXPECT_ANY_THROW(Set(broken));
    runtime.RunFrames(1);
    EXPECT_EQ(offerTemplate->OfferView(), nullptr);
    EXPECT_TRUE(Views().empty());
    // Both uses are back: the first went with its view, the second was given back when the load
    // failed.
    EXPECT_EQ(Korvel::Framework::Addressables::AddressableManager::CachedCount(), 0u);
}

// Starts two shows before awaiting either. The earlier one finds, after its load, that the counter
// has moved on and destroys its copy. One case ends with a loaded view and the other with the
// built-in one, as the later show takes a different path in each.
TEST_F(SpecialOfferMonoTemplateTest, OverlappingShowsLetTheLaterWinAndTheEarlierDropsTheViewItLoaded)
{
    struct Case
    {
        const char* Name;
        bool LaterLoads;
    };
    for (const Case& c : {Case{"the later loads a view too", true}, Case{"the later uses the built-in view", false}})
    {
        SCOPED_TRACE(c.Name);
        // Clears the views of the previous case at once, so the count further down sees only this
        // case's views.
        for (CountingView* view : Views())
            Engine::DestroyNow(view->Owner());
        // Has to exist before the later SetOffer looks for it; the loading case has none, so that
        // only loaded copies are counted.
        CountingView* builtIn = c.LaterLoads ? nullptr : BuiltInView();
        auto first = std::make_shared<ShownOffer>("first", "test/offers/View", true);
        auto later = c.LaterLoads ? std::make_shared<ShownOffer>("later", "test/offers/View", true)
                                  : std::make_shared<ShownOffer>("later");
        Engine::Task<> earlier = offerTemplate->SetOffer(first);
        Engine::Task<> latest = offerTemplate->SetOffer(later);
        // The later show is awaited first, so the earlier one cannot count on being finished
        // before it.
        runtime.Await(latest);
        runtime.Await(earlier);
        runtime.RunFrames(1);

        std::vector<CountingView*> views = Views();
        ASSERT_EQ(views.size(), 1u) << "no stale view stays";
        EXPECT_EQ(offerTemplate->OfferView(), views[0]);
        if (builtIn != nullptr)
        {
            EXPECT_EQ(views[0], builtIn);
        }
        // The offer is set before a show waits, so the later call's offer stays even when the
        // earlier load ends after it.
        EXPECT_EQ(offerTemplate->Offer(), later);
        views[0]->Product = &later->Product;
        // The recorder serves both cases, so the clicks of the previous one must go first.
        recorded.Events.clear();
        views[0]->OnOfferClick();
        EXPECT_EQ(recorded.Events, (std::vector<std::string>{"click later"}));
        // No purchase follows the click, so the bindings it made are taken off here before the
        // next case.
        offerTemplate->RemoveHandlers(&later->Product);
    }
}

TEST_F(SpecialOfferMonoTemplateTest, TheCountdownShowsTheRemainingTimeWithSeconds)
{
    CountingView* view = BuiltInView();
    Engine::SceneObject* label = Engine::SceneObject::Create("Countdown", view->Owner());
    view->RemainingTimeLabel = label->AddComponent<Engine::UI::Text>();
    auto offer = std::make_shared<ShownOffer>("plain");
    Set(offer);
    struct Case
    {
        Engine::TimeSpan Remaining;
        const char* Shown;
    };
    // The first span is 8 days, 3 hours and 5 seconds: 8 days become 1 week and 1 day, and the
    // zero minutes are left out. The last one has only seconds, so no larger unit appears.
    for (const Case& c : {Case{Engine::TimeSpan(8, 3, 0, 5), "1W 1d 3h 5s"},
                          Case{Engine::TimeSpan(2, 5, 13, 9), "2d 5h 13m 9s"}, Case{Engine::TimeSpan(0, 0, 45), "45s"}})
    {
        offer->Remaining = c.Remaining;
        // The text is written in the template's Update, so a new remaining time shows only after a
        // frame.
        runtime.RunFrames(1);
        EXPECT_EQ(view->RemainingTimeLabel->GetText(), c.Shown);
    }
}

TEST_F(SpecialOfferMonoTemplateTest, TheViewShowsTheOffersNameAndSkipsWhatItLacks)
{
    CountingView* view = BuiltInView();
    Engine::SceneObject* label = Engine::SceneObject::Create("Name", view->Owner());
    view->NameLabel = label->AddComponent<Engine::UI::Text>();
    Engine::SceneObject* picture = Engine::SceneObject::Create("Picture", view->Owner());
    auto* image = picture->AddComponent<Engine::UI::Image>();
    view->Graphics.emplace_back(image);
    // An unset entry among the graphics must be skipped, not dereferenced.
    view->Graphics.emplace_back(nullptr);
    Set(std::make_shared<ShownOffer>("plain"));
    EXPECT_EQ(view->NameLabel->GetText(), "Offer plain");
    // ShownOffer is not a SpecialOffer, so no picture is looked up and the image keeps its empty
    // sprite.
    EXPECT_EQ(image->GetSprite(), nullptr) << "an offer without a loaded picture leaves the image";
}

// A row raises clicks through the panel, which passes itself as sender, while purchases go
// straight from the row to the listeners it copied when it was set up. That is why a listener
// added after Create hears clicks but no purchases of existing rows.
TEST(SpecialOffersPanelTest, RowsForwardClicksWithThePanelAsSenderAndPurchasesToTheListenersOfTheirCreation)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* templates = Engine::SceneObject::Create("Templates");
    Engine::SceneObject* row = Engine::SceneObject::Create("Row", templates);
    auto* prefab = row->AddComponent<SpecialOfferMonoTemplate>();
    prefab->OfferViewParent = row;
    // The view sits under the row used as prefab, so each created row comes with a view of its
    // own.
    Engine::SceneObject* viewObject = Engine::SceneObject::Create("View", row);
    auto* builtIn = viewObject->AddComponent<CountingView>();
    (void)builtIn;
    Engine::SceneObject* panelObject = Engine::SceneObject::Create("Panel");
    auto* panel = panelObject->AddComponent<SpecialOffersPanel>();
    panel->Prefab = prefab;
    panel->PanelContent = panelObject;

    std::vector<std::string> events;
    const void* clickSender = nullptr;
    panel->OnProductClick.Add(
        [&](const void* sender, const std::shared_ptr<ISpecialOffer>& offer)
        {
            clickSender = sender;
            events.push_back("click " + offer->Id());
        });
    // Added before Create, so every row takes this listener over.
    panel->OnProductBought.Add([&](const void*, const std::shared_ptr<ISpecialOffer>& offer)
                               { events.push_back("bought " + offer->Id()); });
    auto a = std::make_shared<ShownOffer>("a");
    auto b = std::make_shared<ShownOffer>("b");
    panel->Create({a, b});
    ASSERT_EQ(panel->Instances().size(), 2u);
    // The rows already hold their copy of the listeners, so "late" must not appear in the events.
    panel->OnProductBought.Add([&](const void*, const std::shared_ptr<ISpecialOffer>&) { events.push_back("late"); });

    SpecialOfferMonoTemplate* second = panel->Instances()[1].Get();
    // These offers name no view asset, so the rows do not wait for a load and the view is there as
    // soon as Create returns.
    auto* view = dynamic_cast<CountingView*>(second->OfferView());
    ASSERT_NE(view, nullptr);
    view->Product = &b->Product;
    view->OnOfferClick();
    Confirm(b->Product);
    // The template raised the click with itself as sender; the panel replaced that with its own
    // address.
    EXPECT_EQ(clickSender, panel);
    EXPECT_EQ(events, (std::vector<std::string>{"click b", "bought b"}));
}
