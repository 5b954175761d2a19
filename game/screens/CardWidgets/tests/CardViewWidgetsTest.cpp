#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Messages.h"
#include "game/CardWidgets/CardUpgradeDetail.h"
#include "game/CardWidgets/CostsPanel.h"
#include "game/CardWidgets/CurrenciesDetail.h"
#include "game/CardWidgets/CurrencyChangeView.h"
#include "game/CardWidgets/CurrencyDisplay.h"
#include "game/CardWidgets/CurrencyPanel.h"
#include "game/CardWidgets/GenericCaptionPanel.h"
#include "game/CardWidgets/SelectableCardPrefab.h"
#include "game/CardWidgets/UnitCardHealthPanel.h"
#include "game/CardWidgets/UnitLevelPanel.h"
#include "game/CardWidgets/UnitUpgradePanel.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Combat/Players/Hero.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/IGameCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    namespace MetaCards = Korvel::Framework::MetaCards;
    using namespace Scripts::Runtime::Screens;

    // Only the level is real state here: it starts at 1 and SetLevel writes it. Id and count stay
    // at 1 whatever is passed to their setters, so a test cannot vary them through this type.
    class State final : public MetaCards::IGameCardDynamicStats
    {
    public:
        int32_t Stored = 1;
        int32_t Id() const override { return 1; }
        void SetId(int32_t) override {}
        int32_t Count() const override { return 1; }
        void SetCount(int32_t) override {}
        int32_t Level() const override { return Stored; }
        void SetLevel(int32_t level) override { Stored = level; }
    };

    // A card with just enough behind it for the level panel and the upgrade markers. Icon, type
    // and upgrade details are null, so a widget shown this card has to get by with rarity, level
    // and the two flags.
    class OwnedCard final : public MetaCards::IConcreteCard
    {
    public:
        // Mutable because CurrentState() is const yet hands out a non-const pointer to this
        // member. The pointer is valid as long as the card itself.
        mutable State Dynamic;
        // Rarity() returns a raw pointer into this, so replacing the shared_ptr could leave
        // earlier callers with a dangling pointer; tests change the Value inside it instead.
        std::shared_ptr<MetaCards::GameCardRarity> CardRarity = std::make_shared<MetaCards::GameCardRarity>();
        // The two flags are independent and nothing derives them from the level, so a test sets
        // exactly the combination it needs.
        bool Upgradable = false;
        bool FullyUpgraded = false;

        int32_t Id() const override { return 1; }
        void SetId(int32_t) override {}
        std::string DisplayName() const override { return "Knight"; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        const MetaCards::GameCardType* Type() const override { return nullptr; }
        std::string Description() const override { return {}; }
        const MetaCards::GameCardRarity* Rarity() const override { return CardRarity.get(); }
        MetaCards::IGameCardDynamicStats* CurrentState() const override { return &Dynamic; }
        MetaCards::IGameCardUpgrade* UpgradeDetails() const override { return nullptr; }
        bool IsUpgradable() const override { return Upgradable; }
        bool IsFullyUpgraded() const override { return FullyUpgraded; }
    };

    // Creates a named object below the parent, or at the root when the parent is null, and returns
    // the new component rather than the object. Callers reach the object through Owner(), which is
    // also how they nest the next one.
    template <typename T> T* Under(Engine::SceneObject* parent, const char* name)
    {
        return Engine::SceneObject::Create(name, parent)->AddComponent<T>();
    }

    // One panel and one card go through three states in turn, so each Show has to replace or keep
    // what the previous one left in the label.
    TEST(CardViewWidgets, TheLevelPanelShowsTheVisualLevelOrMaxAndAHeroPanelNothing)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* panel = Under<UnitLevelPanel>(nullptr, "Level");
        auto* text = Under<Engine::UI::Text>(panel->Owner(), "Text");
        panel->LevelText = Engine::ObjectRef<Engine::UI::Text>(text);
        OwnedCard card;
        // Rarity value 3 and stored level 2 must read as 4, one less than their sum; showing the
        // stored level alone would give 2.
        card.CardRarity->Value = 3;
        card.Dynamic.Stored = 2;

        panel->Show(card);
        EXPECT_EQ(text->GetText(), "4");
        // The level and rarity are unchanged, so only this flag can turn the 4 into MAX.
        card.FullyUpgraded = true;
        panel->Show(card);
        EXPECT_EQ(text->GetText(), "MAX");
        panel->IsHeroPanel = true;
        // A marker text no level could produce. With the flag cleared again, a panel that still
        // wrote its label would put 4 here, so finding the marker intact proves that nothing was
        // written.
        text->SetText("hero");
        card.FullyUpgraded = false;
        panel->Show(card);
        EXPECT_EQ(text->GetText(), "hero");
    }

    // The same card object is shown twice with only its flag changed, so the markers must follow
    // the flag as it is at the call and not a remembered answer.
    TEST(CardViewWidgets, UpgradeMarkersFollowWhetherTheCardCanBeUpgradedNow)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* detail = Under<CardUpgradeDetail>(nullptr, "Upgrade");
        auto* arrow = Engine::SceneObject::Create("Arrow", detail->Owner());
        auto* glow = Engine::SceneObject::Create("Glow", detail->Owner());
        // The empty reference sits between two real ones on purpose. It must be skipped without
        // ending the walk, otherwise the glow behind it would keep its old state.
        detail->UpgradeMarkers = {
            Engine::ObjectRef<Engine::SceneObject>(arrow), {}, Engine::ObjectRef<Engine::SceneObject>(glow)};
        OwnedCard card;
        detail->Show(card);
        EXPECT_FALSE(arrow->ActiveSelf());
        EXPECT_FALSE(glow->ActiveSelf());
        card.Upgradable = true;
        detail->Show(card);
        EXPECT_TRUE(arrow->ActiveSelf());
        EXPECT_TRUE(glow->ActiveSelf());
    }

    // Goes from three captions to one to show that labels are pooled: the first is rewritten and
    // the surplus is switched off but stays under the panel.
    TEST(CardViewWidgets, TheCaptionListReusesItsLabelsAndHidesTheOnesLeftOver)
    {
        Engine::Testing::HeadlessRuntime runtime;
        // The label is made as a template, so it is not itself one of the panel's children and
        // does not disturb the child count checked at the end.
        auto* labelTemplate = Engine::SceneObject::CreateTemplate("Label")->AddComponent<Engine::UI::Text>();
        auto* panel = Under<GenericCaptionPanel>(nullptr, "Captions");
        panel->Prefab = Engine::ObjectRef<Engine::UI::Text>(labelTemplate);

        panel->Create({"+2 attack", "+1 speed", "shield"});
        // These pointers are kept past the next Create call. That works only because the panel
        // deactivates spare labels instead of destroying them; if it destroyed them, the checks on
        // first[1] and first[2] would read freed objects.
        const std::vector<Engine::UI::Text*> first = panel->ShownLabels();
        // A fatal check, since the lines below index up to element 2.
        ASSERT_EQ(first.size(), 3u);
        EXPECT_EQ(first[2]->GetText(), "shield");
        EXPECT_EQ(first[0]->Owner()->Parent(), panel->Owner());

        panel->Create({"morale"});
        const std::vector<Engine::UI::Text*> second = panel->ShownLabels();
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(second[0], first[0]) << "the label is reused";
        EXPECT_EQ(second[0]->GetText(), "morale");
        EXPECT_FALSE(first[1]->Owner()->ActiveSelf());
        EXPECT_FALSE(first[2]->Owner()->ActiveSelf());
        // Three children for one caption: the two hidden labels are still there, and no fourth was
        // created for the new text.
        EXPECT_EQ(panel->Owner()->ChildCount(), 3u);
        EXPECT_EQ(panel->Captions(), (std::vector<std::string>{"morale"}));
    }

    // Covers a full raise and lower, including the repeated Select that must change nothing and
    // the info click that lowers the card again.
    TEST(CardViewWidgets, SelectionGrowsTheViewShowsTheInfoButtonAndIsReportedOnce)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* view = Under<SelectableCardPrefab>(nullptr, "Card");
        auto* info = Engine::SceneObject::Create("Info", view->Owner());
        auto* upgrade = Engine::SceneObject::Create("Upgrade", view->Owner());
        // Hidden beforehand, because a new object starts active and the later check would pass
        // even if Select never touched the button.
        info->SetActive(false);
        view->InfoButton = Engine::ObjectRef<Engine::SceneObject>(info);
        view->UpgradeButton = Engine::ObjectRef<Engine::SceneObject>(upgrade);
        int selected = 0;
        view->OnSelected.Add([&selected](SelectableCardPrefab*, SelectableCardPrefab*) { ++selected; });

        // The second call finds the card already selected and must not notify again, so the
        // counter ends at 1 and not 2.
        view->Select();
        view->Select();
        // The growth to 1.15 is spread over time. Thirty frames let it finish, and the comparison
        // allows a small tolerance for the interpolated value.
        runtime.RunFrames(30);
        EXPECT_EQ(selected, 1);
        EXPECT_TRUE(view->IsSelected());
        EXPECT_TRUE(info->ActiveSelf());
        EXPECT_NEAR(view->Owner()->GetTransform()->LocalScale().x, 1.15f, 1e-4f);

        // Opening the info also deselects the card: both buttons go away and, after the frames
        // have run, the scale is back at 1.
        view->InfoClick();
        runtime.RunFrames(30);
        EXPECT_FALSE(view->IsSelected());
        EXPECT_FALSE(info->ActiveSelf());
        EXPECT_FALSE(upgrade->ActiveSelf());
        EXPECT_NEAR(view->Owner()->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
    }
} // namespace

namespace
{
    // The panel is driven through two entrances, SetUnit for the stack size and UpdateHealthTimer
    // for healing. Both write the same fill image, and ReverseFill applies to both, so the order
    // of the steps below matters.
    TEST(CardViewWidgets, TheHealthBarShowsWholeCreaturesAndTheHealingProgress)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* panel = Under<UnitCardHealthPanel>(nullptr, "Health");
        auto* fill = Under<Engine::UI::Image>(panel->Owner(), "Fill");
        auto* text = Under<Engine::UI::Text>(panel->Owner(), "Text");
        panel->CountFill = fill;
        panel->CountText = text;
        auto colors = std::make_shared<Korvel::Framework::ScriptableAssets::IdBasedColor>();
        colors->m_Default = Engine::Color::White();
        // Id 0 maps to red and other ids fall back to white. An incomplete stack such as 7/10 must
        // pick the red entry and a full one the default.
        colors->m_IdColor.push_back({0, Engine::Color{1, 0, 0, 1}});
        panel->TextColor = colors;

        // Seven of ten does not give a fill of 0.7: the count appears only in the text, and the
        // bar stays at 0 until healing progress is reported.
        panel->SetUnit(7, 10);
        EXPECT_EQ(text->GetText(), "7/10");
        EXPECT_TRUE(fill->Owner()->ActiveSelf());
        EXPECT_FLOAT_EQ(fill->FillAmount(), 0) << "whole creatures only";
        EXPECT_EQ(text->GetColor(), (Engine::Color{1, 0, 0, 1}));
        // Changing the flag alone redraws nothing, so SetUnit is called again; the same empty bar
        // is then drawn from the other side as 1 - 0 = 1.
        panel->ReverseFill = true;
        panel->SetUnit(7, 10);
        EXPECT_FLOAT_EQ(fill->FillAmount(), 1);

        // A full stack shortens the text to the plain count, hides the bar and drops the red, all
        // undoing what 7/10 set before.
        panel->SetUnit(10, 10);
        EXPECT_EQ(text->GetText(), "10");
        EXPECT_FALSE(fill->Owner()->ActiveSelf());
        EXPECT_EQ(text->GetColor(), Engine::Color::White());
        // Counts from a thousand up are grouped with a space, so 12500 becomes 12 500.
        panel->SetUnit(12500, 12500);
        EXPECT_EQ(text->GetText(), "12 500");
        panel->SetUnit(3, 0);
        EXPECT_EQ(text->GetText(), "3/0") << "a stack of no size does not divide";

        // ReverseFill is still on from the step above, so a progress of 0.25 is drawn as 1 - 0.25
        // = 0.75. Once it is off, the same progress gives 0.25.
        panel->UpdateHealthTimer(0.25f);
        EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);
        EXPECT_TRUE(fill->Owner()->ActiveSelf());
        panel->ReverseFill = false;
        panel->UpdateHealthTimer(0.25f);
        EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
        // Zero progress means nothing is healing, so the bar is hidden and not just drawn empty.
        panel->UpdateHealthTimer(0);
        EXPECT_FALSE(fill->Owner()->ActiveSelf());
    }

    // Use and drop exclude each other, chosen by the slot index, and appear only on a usable card.
    // Click raises a lowered card and lowers a raised one.
    TEST(CardViewWidgets, ARaisedCardOffersUseOrDropBySlotAndATapTogglesIt)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* view = Under<SelectableCardPrefab>(nullptr, "Card");
        auto* use = Engine::SceneObject::Create("Use", view->Owner());
        auto* drop = Engine::SceneObject::Create("Drop", view->Owner());
        view->UseButton = Engine::ObjectRef<Engine::SceneObject>(use);
        view->DropButton = Engine::ObjectRef<Engine::SceneObject>(drop);

        // The card has not been marked usable yet, and both buttons start active. Finding both
        // still active shows that Select left them alone, since the slot logic would have hidden
        // one.
        view->Select();
        EXPECT_TRUE(use->ActiveSelf()) << "not usable: the buttons are left alone";
        EXPECT_TRUE(drop->ActiveSelf());
        view->Deselect();
        view->Usable = true;
        // -1 stands for a card in no slot, which can be used; 2 is a filled slot, from which the
        // card can be dropped. The second click of each pass lowers the card, so the next pass
        // starts from the same state.
        for (const int slot : {-1, 2})
        {
            view->SlotIndex = slot;
            view->Click();
            EXPECT_TRUE(view->IsSelected());
            EXPECT_EQ(use->ActiveSelf(), slot == -1) << slot;
            EXPECT_EQ(drop->ActiveSelf(), slot != -1) << slot;
            view->Click();
            EXPECT_FALSE(view->IsSelected());
            EXPECT_FALSE(use->ActiveSelf());
            EXPECT_FALSE(drop->ActiveSelf());
        }
        // The card is lowered here, so if the click still worked it would raise it and the check
        // would fail.
        view->Clickable = false;
        view->Click();
        EXPECT_FALSE(view->IsSelected());
    }
} // namespace

namespace
{
    // The shelf appears as soon as the card is raised but is hidden only after the sliding parts
    // have had time to return. The cases cover that delay, its cancelling by a new raise, and a
    // card with no sliding parts.
    TEST(CardViewWidgets, RaisingUncoversTheShelfAndLoweringHidesItOnceThePartsAreBack)
    {
        struct Case
        {
            const char* Name;
            // Decides whether the face is put in moveOnSelect; the scene is otherwise the same in
            // the three cases.
            bool SlidingParts;
            // Raised again this many frames after the lowering; -1 for not at all.
            int RaiseAgainAfter;
            bool ShelfShownAtEnd;
        };
        // In the second row the card is raised again after 3 frames, well before the lowering
        // ends, so the pending hide must not take effect. In the third nothing slides, and the
        // shelf stays visible even though the card is lowered.
        const Case cases[] = {
            {"lowered", true, -1, false},
            {"raised again within the lowering", true, 3, true},
            {"nothing slides: the shelf stays", false, -1, true},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.Name);
            // A fresh runtime per case, so that positions and pending timers of one case do not
            // carry over into the next.
            Engine::Testing::HeadlessRuntime runtime;
            auto* view = Under<SelectableCardPrefab>(nullptr, "Card");
            auto* shelf = Under<Engine::UI::LayoutRect>(view->Owner(), "Shelf");
            // The height of 40 is the distance the parts travel: the face goes from y 0 to -40.
            // Its x of 5 is there to show that the slide is vertical only.
            shelf->SetSizeDelta({150, 40});
            shelf->Owner()->SetActive(false);
            auto* face = Under<Engine::UI::LayoutRect>(view->Owner(), "Face");
            face->SetAnchoredPosition({5, 0});
            // The shadow sits outside the card's own tree, so it does not inherit the card's scale
            // and must be scaled separately; its z stays at 1.
            auto* shadow = Under<Engine::UI::LayoutRect>(nullptr, "Shadow");
            view->Shelf = shelf;
            view->Shadow = shadow;
            if (c.SlidingParts)
                view->moveOnSelect.emplace_back(face);

            view->Select();
            EXPECT_TRUE(shelf->Owner()->ActiveSelf());
            runtime.RunFrames(14); // past 0.2 s
            EXPECT_FLOAT_EQ(face->AnchoredPosition().y, c.SlidingParts ? -40.0f : 0.0f) << "down by the shelf";
            EXPECT_FLOAT_EQ(face->AnchoredPosition().x, 5.0f);
            EXPECT_EQ(shadow->LocalScale(), (Engine::Vector3{1.15f, 1.15f, 1}));

            view->Deselect();
            EXPECT_TRUE(shelf->Owner()->ActiveSelf()) << "not before the parts are back";
            if (c.RaiseAgainAfter >= 0)
            {
                // Select arrives while the parts are still on their way back, which is the moment
                // an old hide timer could wrongly cover the shelf of a raised card.
                runtime.RunFrames(c.RaiseAgainAfter);
                view->Select();
            }
            // Long enough for the timer started by the lowering to run out, in the re-raised case
            // as well, so a hide that was not called off would show up here.
            runtime.RunFrames(14);
            EXPECT_EQ(shelf->Owner()->ActiveSelf(), c.ShelfShownAtEnd);
            EXPECT_EQ(view->IsSelected(), c.RaiseAgainAfter >= 0);
            // Only cards that stay lowered are expected back at rest. In the case without sliding
            // parts the face never left y 0, but the shadow still has to shrink back to 1.
            if (c.RaiseAgainAfter < 0)
            {
                EXPECT_FLOAT_EQ(face->AnchoredPosition().y, 0.0f);
                EXPECT_EQ(shadow->LocalScale(), Engine::Vector3::One());
            }
        }
    }

    // Covers the shelf timer outliving its card: when it ends it must notice that the card is gone
    // and change nothing.
    TEST(CardViewWidgets, ACardGoneBeforeItsShelfTimerEndsIsLeftAlone)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* view = Under<SelectableCardPrefab>(nullptr, "Card");
        // Created at the root and not below the card, unlike in the test above, so it survives the
        // card's destruction and can still be inspected afterwards.
        auto* shelf = Under<Engine::UI::LayoutRect>(nullptr, "Shelf");
        auto* face = Under<Engine::UI::LayoutRect>(view->Owner(), "Face");
        view->Shelf = shelf;
        view->moveOnSelect.emplace_back(face);
        view->Select();
        runtime.RunFrames(2);
        view->Deselect();
        // The lowering has just begun, so its hide is still pending when the card goes. The frames
        // that follow carry time past the point where it would have fired.
        Engine::Destroy(view->Owner());
        runtime.RunFrames(14);
        EXPECT_TRUE(shelf->Owner()->ActiveSelf()) << "no card, no change";
    }
} // namespace

namespace
{
    // One view is reused for the four rows, so each row must overwrite both the text and the mode
    // left by the row before it.
    TEST(CardViewWidgets, APriceShowsWhetherThePlayerCanPayIt)
    {
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeWallet wallet;
        // The wallet is registered by address, and before Initialize, so the view can find it
        // there and sees the balances that the loop writes later.
        context.DependencyManager().Register(
            std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{{&wallet}});
        auto gold = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        gold->SetId(1);
        auto* view = Under<CurrencyChangeView>(nullptr, "Price");
        auto* text = Under<Engine::UI::Text>(view->Owner(), "Value");
        view->Value = text;
        view->Initialize(context);
        Korvel::Framework::Currencies::CurrencyChange price;
        price.Currency = gold;
        price.Value = 1500;

        // Owned is the wallet balance for the row, set against a fixed price of 1500. ShowCurrent
        // switches between owned/price and the price alone.
        struct Case
        {
            int32_t Owned;
            bool ShowCurrent;
            std::string Text;
            Engine::Color Color;
        };
        // With the balance shown, the colours are tags inside the text: 900 against 1500 turns red
        // while the price stays white. With the price alone, the label's own colour carries the
        // answer. The last row is the boundary: owning exactly 1500 is enough.
        const Case cases[] = {
            {20000, true, " <color=white>20 000</color>/1 500", Engine::Color::White()},
            {900, true, " <color=red>900</color><color=white>/1 500</color>", Engine::Color::White()},
            {900, false, "1 500", CurrencyChangeView::NotEnough},
            {1500, false, "1 500", Engine::Color::White()},
        };
        for (const Case& c : cases)
        {
            wallet.Balances[1] = c.Owned;
            view->SetCurrencyChange(price);
            view->SetShowCurrentValue(c.ShowCurrent);
            EXPECT_EQ(text->GetText(), c.Text) << c.Owned;
            // When the balance is shown the tags already fix the colours and are compared as part
            // of the text, so the label's own colour is checked only for the plain price.
            if (!c.ShowCurrent)
            {
                EXPECT_EQ(text->GetColor(), c.Color) << c.Owned;
            }
        }
    }
} // namespace

namespace
{
    // Follows one unit card through four states: promotion missing, promotion given, one copy
    // short, and highest level. The card is built once, and SetUnit is called again after each
    // change to redraw the panel.
    TEST(CardViewWidgets, TheUpgradePanelShowsProgressPriceAndThePromotionNotice)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* panel = Under<UnitUpgradePanel>(nullptr, "Upgrade");
        auto* fill = Under<Engine::UI::Image>(panel->Owner(), "Fill");
        auto* text = Under<Engine::UI::Text>(panel->Owner(), "Text");
        auto* button = Under<Engine::UI::Button>(panel->Owner(), "Button");
        auto* notice = Engine::SceneObject::Create("Promotion", panel->Owner());
        auto* costs = Under<CostsPanel>(panel->Owner(), "Costs");
        auto* price = Under<CurrencyChangeView>(nullptr, "Price");
        price->Value = Under<Engine::UI::Text>(price->Owner(), "Value");
        // The price view serves as the prefab for the cost list, which makes one view per
        // resource: two resources below, two views checked later.
        costs->Prefab = price;
        panel->UpgradeFill = fill;
        panel->UpgradeText = text;
        panel->UpgradeButton = button;
        panel->PromotionNeededPanel = notice;
        panel->CostPanel = costs;

        auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
        // 12345 copies against the 200 needed keeps the count from being the obstacle, so in the
        // first step only the promotion can block the button.
        stats->count = 12345;
        stats->level = 1;
        auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
        upgrade->SetCardsNeededForNextLevel(200);
        upgrade->SetMaxLevel(5);
        // The card is at level 1, so its next level is 2, exactly where a promotion starts to be
        // required.
        upgrade->PromotionRequiredFromLevel = 2;
        upgrade->Resources.resize(2);
        upgrade->Resources[0].Value = 1500;
        upgrade->Resources[1].Value = 30;
        auto card = std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitCard>();
        // The test keeps its own pointer to the stats, so writing count or level later changes
        // what the card reports without setting it up again.
        card->Setup(std::make_shared<Scripts::Cards::UnitCard>(), stats, upgrade);

        // With false as the second argument the promotion is still owed: the button is visible but
        // cannot be pressed, and the notice explains why. Passing true below frees the button and
        // hides the notice.
        panel->SetUnit(*card, false);
        EXPECT_EQ(text->GetText(), "12 345/200");
        EXPECT_TRUE(button->Owner()->ActiveSelf());
        EXPECT_FALSE(button->IsInteractable()) << "the next level needs a promotion first";
        EXPECT_TRUE(notice->ActiveSelf());
        ASSERT_EQ(costs->Views().size(), 2u);
        EXPECT_EQ(costs->Views()[0]->Value->GetText(), "1 500");

        panel->SetUnit(*card, true);
        EXPECT_TRUE(button->IsInteractable());
        EXPECT_FALSE(notice->ActiveSelf());

        // 199 of 200 is the boundary just below enough: the button disappears entirely instead of
        // being greyed out, and the bar stands at 0.995.
        stats->count = 199;
        panel->SetUnit(*card, true);
        EXPECT_FALSE(button->Owner()->ActiveSelf()) << "one copy short";
        EXPECT_FLOAT_EQ(fill->FillAmount(), 199.0f / 200.0f);

        // Level 5 equals the maximum, so there is no next level to count towards: the text loses
        // its target, the bar is full and the button is gone although 1250 copies are well over
        // 200.
        stats->count = 1250;
        stats->level = 5;
        panel->SetUnit(*card, false);
        EXPECT_EQ(text->GetText(), "1 250");
        EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
        EXPECT_FALSE(button->Owner()->ActiveSelf());
    }
} // namespace

namespace
{
    // Walks one counter from uninitialized to counting: it reads the wallet, ignores changes of
    // other currencies and publishes a shop request when plus is clicked.
    TEST(CardViewWidgets, TheCurrencyDisplayCountsItsOwnCurrencyAndAsksTheShopForMore)
    {
        Engine::Testing::HeadlessRuntime runtime;
        Korvel::Framework::Core::Messages::Reset();
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeWallet wallet;
        context.DependencyManager().Register(
            std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{{&wallet}});
        auto gems = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        gems->SetId(2);
        auto gold = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        gold->SetId(1);
        auto* display = Under<CurrencyDisplay>(nullptr, "Gems");
        auto* counter = Under<Korvel::Framework::Components::TextAditionAnimationScript>(display->Owner(), "Count");
        counter->CountLabel = Under<Engine::UI::Text>(counter->Owner(), "Label");
        display->StatCount = counter;
        display->_Stat = gems;
        // Without animation the label is written within the call itself, which is why this test
        // runs no frames at all.
        display->m_AnimateChange = false;
        wallet.Balances[2] = 120;

        // The wallet already holds 120, but the display has not been given a context, so a refresh
        // leaves the label empty.
        display->Refresh();
        EXPECT_EQ(counter->CountLabel->GetText(), "") << "nothing before it is initialized";
        display->Initialize(context);
        display->Refresh();
        EXPECT_EQ(counter->CountLabel->GetText(), "120");

        // The balance rises before any change is reported. The gold change must then leave the
        // label at 120, which shows that the display filters by currency and does not simply
        // refresh on whatever arrives.
        wallet.Balances[2] = 170;
        Korvel::Framework::Currencies::CurrencyChange change;
        change.Currency = gold;
        change.Value = 50;
        display->ChangeCurrency(change);
        EXPECT_EQ(counter->CountLabel->GetText(), "120") << "another currency";
        change.Currency = gems;
        display->ChangeCurrency(change);
        EXPECT_EQ(counter->CountLabel->GetText(), "170") << "without animation, at once";

        std::vector<int32_t> asked;
        // Records the id of each requested currency; a single entry of 2 shows that the click asks
        // once, and for the display's own currency.
        Korvel::Framework::Core::Messages::Subscribe(
            Scripts::Runtime::Events::ChannelId::Shop::CURRENCY_REQUESTED,
            Engine::Delegate<void(Korvel::Framework::Currencies::GameCurrency*)>(
                [&asked](Korvel::Framework::Currencies::GameCurrency* currency) { asked.push_back(currency->Id()); }));
        display->PlusClick();
        EXPECT_EQ(asked, (std::vector<int32_t>{2}));
        // The handler refers to the local vector above, so the channels are cleared before that
        // vector goes out of scope.
        Korvel::Framework::Core::Messages::Reset();
    }

    // The bar hands a change shown on screen to the counter of its currency while it is enabled;
    // a change from nowhere in particular counts up at once.
    TEST(CardViewWidgets, TheCurrencyBarHandsAChangeToItsCurrencysCounterWhileEnabled)
    {
        Engine::Testing::HeadlessRuntime runtime;
        Korvel::Framework::Core::Messages::Reset();
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeWallet wallet;
        context.DependencyManager().Register(
            std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{{&wallet}});
        auto* panel = Under<CurrencyPanel>(nullptr, "Currencies");
        std::vector<Engine::UI::Text*> labels;
        std::vector<std::shared_ptr<Korvel::Framework::Currencies::GameCurrency>> currencies;
        // Builds two counters that differ only in currency. Position 0 in both vectors belongs to
        // id 1 and position 1 to id 2, which the checks below rely on.
        for (int32_t id : {1, 2})
        {
            auto currency = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
            currency->SetId(id);
            auto* display = Under<CurrencyDisplay>(panel->Owner(), "Counter");
            auto* counter = Under<Korvel::Framework::Components::TextAditionAnimationScript>(display->Owner(), "Count");
            counter->CountLabel = Under<Engine::UI::Text>(counter->Owner(), "Label");
            display->StatCount = counter;
            display->_Stat = currency;
            display->m_AnimateChange = false;
            display->Initialize(context);
            // The bar looks for counters in this list, so a display that is merely its child in
            // the scene is not enough.
            panel->CurrencuDisplays.push_back(display);
            labels.push_back(counter->CountLabel.Get());
            currencies.push_back(currency);
        }
        wallet.Balances[2] = 30;
        Korvel::Framework::Currencies::CurrencyChange change;
        change.Currency = currencies[1];
        change.Value = 30;
        // A zero position means the change comes from nowhere on screen, so no icon flies and the
        // label can be checked without running a frame.
        Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI, &change,
                                                   Engine::Vector3{});
        EXPECT_EQ(labels[1]->GetText(), "30");
        EXPECT_EQ(labels[0]->GetText(), "");

        // Id 9 matches neither counter, so the lookup finds nothing and the message must pass
        // without effect.
        auto other = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        other->SetId(9);
        change.Currency = other;
        Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI, &change,
                                                   Engine::Vector3{});
        EXPECT_EQ(labels[0]->GetText(), "") << "a currency without a counter is ignored";

        // Deactivating the bar stops it from listening, so the balance of 80 is announced to
        // nobody and the label keeps its 30.
        panel->Owner()->SetActive(false);
        wallet.Balances[2] = 80;
        change.Currency = currencies[1];
        Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI, &change,
                                                   Engine::Vector3{});
        EXPECT_EQ(labels[1]->GetText(), "30") << "a hidden bar listens to nothing";
        // Activation subscribes the bar again. The change still carries 30 while the wallet holds
        // 95, so a label of 95 proves that the counter takes the balance and does not add the
        // change to what it last showed.
        panel->Owner()->SetActive(true);
        wallet.Balances[2] = 95;
        Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI, &change,
                                                   Engine::Vector3{});
        EXPECT_EQ(labels[1]->GetText(), "95");
        Korvel::Framework::Core::Messages::Reset();
    }
} // namespace

namespace
{
    // Two things move differently here: the detail opens and closes with every click, while the
    // panel's height grows at the first unfolding and then stays.
    TEST(CardViewWidgets, TheCurrencyDetailGrowsThePanelOnceAndFoldsOnlyItsDetail)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* fold = Under<CurrenciesDetail>(nullptr, "Currencies");
        auto* panel = fold->Owner()->AddComponent<Engine::UI::LayoutRect>();
        panel->SetSizeDelta({200, 40});
        fold->Panel = panel;
        auto* detail = Engine::SceneObject::Create("Detail", fold->Owner());
        // Starts folded, with the height scaled to 0, matching a fold that is not yet visible.
        detail->GetTransform()->SetLocalScale({1, 0, 1});
        fold->Detail = detail;
        fold->Arrow = Under<Engine::UI::Image>(fold->Owner(), "Arrow");
        // Folding is animated, so the transforms are compared only after enough frames for it to
        // come to rest.
        const auto settle = [&runtime] { runtime.RunFrames(20); };

        fold->Click();
        settle();
        EXPECT_TRUE(fold->Visible());
        // The height goes from 40 to 73.9 and the width stays 200. The arrow is flipped by a
        // negative y scale instead of being rotated.
        EXPECT_FLOAT_EQ(panel->SizeDelta().y, 73.9f);
        EXPECT_FLOAT_EQ(panel->SizeDelta().x, 200);
        EXPECT_FLOAT_EQ(detail->GetTransform()->LocalScale().y, 1);
        EXPECT_FLOAT_EQ(fold->Arrow->Owner()->GetTransform()->LocalScale().y, -1);

        // Starting unfolded, three clicks fold, unfold and fold again. If each unfolding added its
        // 33.9 anew, the second would bring the panel to 107.8; it must still be 73.9.
        for (int tap = 0; tap < 3; ++tap)
        {
            fold->Click();
            settle();
        }
        EXPECT_FALSE(fold->Visible());
        EXPECT_FLOAT_EQ(panel->SizeDelta().y, 73.9f) << "folding keeps the unfolded height";
        EXPECT_FLOAT_EQ(detail->GetTransform()->LocalScale().y, 0);
        EXPECT_FLOAT_EQ(fold->Arrow->Owner()->GetTransform()->LocalScale().y, 1);

        fold->Click();
        settle();
        // No frames run after this, so hiding must reset the fold, the detail and the arrow at
        // once and not through the animation.
        fold->Owner()->SetActive(false);
        EXPECT_FALSE(fold->Visible()) << "a hidden detail folds back";
        EXPECT_FLOAT_EQ(detail->GetTransform()->LocalScale().y, 0);
        EXPECT_FLOAT_EQ(fold->Arrow->Owner()->GetTransform()->LocalScale().y, 1);
    }
} // namespace

namespace
{
    // Heroes share the upgrade panel with unit cards but have no promotion step, so SetUnit must
    // neither block their button nor touch the notice.
    TEST(CardViewWidgets, AnUpgradableHeroShowsItsButtonAndLeavesThePromotionNoticeAsItWas)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* panel = Under<UnitUpgradePanel>(nullptr, "Upgrade");
        auto* text = Under<Engine::UI::Text>(panel->Owner(), "Text");
        auto* button = Under<Engine::UI::Button>(panel->Owner(), "Button");
        auto* notice = Engine::SceneObject::Create("Promotion", panel->Owner());
        // The fill image and the cost list are left unset on purpose or not needed here, so this
        // SetUnit also has to work on a panel wired only in part.
        panel->UpgradeText = text;
        panel->UpgradeButton = button;
        panel->PromotionNeededPanel = notice;

        // A unit card at this level would need a promotion for the next one.
        auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
        upgrade->SetCardsNeededForNextLevel(10);
        upgrade->SetMaxLevel(5);
        upgrade->PromotionRequiredFromLevel = 2;
        // Created at level 1, so the next level is 2, where the rule above would ask for a
        // promotion.
        auto hero = Scripts::Cards::CardsPlayerHero::Create(
            std::make_shared<Scripts::Cards::CardsPlayerHero::HeroDefinition>(), 1, 1);
        hero->SetUpgradeDetails(upgrade);
        // 20 copies of 10 needed, together with the upgradable flag set by hand, is what makes the
        // button appear.
        hero->SetCount(20);
        hero->SetIsUpgradable(true);

        // Runs with the notice first shown and then hidden. Testing only one start would miss a
        // panel that forces the notice into exactly that state.
        for (const bool shownBefore : {true, false})
        {
            SCOPED_TRACE(shownBefore ? "notice shown before" : "notice hidden before");
            notice->SetActive(shownBefore);
            button->SetInteractable(true);
            // False as the second argument is the value that disables the button for a unit card
            // in the same position; for the hero it must stay interactable.
            panel->SetUnit(*hero, false);
            EXPECT_EQ(text->GetText(), "20/10");
            EXPECT_TRUE(button->Owner()->ActiveSelf());
            EXPECT_TRUE(button->IsInteractable());
            EXPECT_EQ(notice->ActiveSelf(), shownBefore);
        }
    }
} // namespace
