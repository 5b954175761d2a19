/*
 * Tests the panel that offers to heal a hurt army before a fight, placed in a popup on a screen
 * stack, with army, wallet, ads and auto-heal replaced by fakes. The fixture wires the fakes into
 * one context, registers the popup, a hub and the shop as templates and opens the hub. A test
 * first sets the fakes, then calls Show, which opens the popup and runs a frame, then presses
 * buttons or answers pending requests. Results are read from the panel's views, the fake healing's
 * call log, the wallet and the count of healed events. Tests that loop over cases reuse one popup
 * and panel, so they reset whatever an earlier case changed.
 */
#include "game/PreFightPopup/ArmyHealingPanel.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/l10n/Localization.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Screens/Core/IInputBlocker.h"
#include "framework/Screens/Core/IScreenItem.h"
#include "framework/Screens/Core/IScreenSettingsAssetProvider.h"
#include "framework/Screens/ScreenLoaderAsset.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Testing/ManualClock.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/FoundationTesting/NoInputBlocker.h"
#include "game/FoundationTesting/ReportingExceptionsHandler.h"
#include "game/FoundationTesting/TestScreenHolder.h"
#include "game/FoundationTesting/TestScreenTemplates.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/PreFightPopup/ArmyHealingPanelTemplate.h"
#include "game/ProfileTesting/FakeGameSession.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/ProfileTesting/PlayerArmyHealingStub.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/ServicesTesting/NoTimersManager.h"
#include "game/Settings/AutoHealSettings.h"
#include "game/ShopScreen/ShopScreen.h"
#include "game/WorldmapTesting/FakeAutoHeal.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace HealingPanelTesting
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Scripts::Runtime::Player::UnitHealingTimer;
    using Scripts::Runtime::Units::CardUnitStack;
    using Scripts::Screens::PreFightPopup::ArmyHealingPanel;
    using Stacks = std::vector<std::shared_ptr<CardUnitStack>>;

    // Timers are driven by hand: the manager holds nothing.
    using NoTimers = Scripts::Testing::NoTimersManager;

    // The healing answers what the test sets and writes down the heals asked for.
    class FakeHealing final : public Scripts::Testing::PlayerArmyHealingStub
    {
    public:
        using PlayerArmyHealingStub::IsHealedForFree;

        // The price reported for any units, and the amount TryToHealArmy takes from the wallet.
        CurrencyChange Cost;
        bool FreeByRule = false;
        std::shared_ptr<UnitHealingTimer> Last;
        // Not owned. It must be set before TryToHealArmy, which uses it without a null check; the
        // fixture points it at its own wallet.
        Scripts::Runtime::Currencies::ICurrencyInventory* Wallet = nullptr;
        // A heal is written down before its outcome is known, so a refused payment leaves an entry
        // too. An empty list therefore means the panel did not ask for a heal, not merely that
        // none succeeded.
        std::vector<std::string> Calls;

        void HealArmy(const Stacks& units) override
        {
            Calls.push_back("HealArmy");
            Heal(units);
        }
        bool TryToHealArmy(const Stacks& units) override
        {
            Calls.push_back("TryToHealArmy");
            // Payment comes before the heal, so a refusal leaves the stacks as they were. The
            // reason given here is what the wallet's log is later checked for.
            if (!Wallet->WithReason(std::string("heal_army"), std::nullopt)->TrySpend(Cost))
                return false;
            Heal(units);
            return true;
        }
        CurrencyChange GetArmyHealCost(const Stacks&) override { return Cost; }
        bool IsHealedForFree(const Stacks&) override { return FreeByRule; }
        std::shared_ptr<UnitHealingTimer> GetLastToBeHealedTimer(const Stacks&) override { return Last; }

    private:
        // Fills the stacks but leaves the healing timer alone. After a heal the panel can still
        // see 600 s left, which lets one test press the heal buttons several times in a row.
        static void Heal(const Stacks& units)
        {
            for (const auto& stack : units)
                stack->SetCount(stack->MaxCount());
        }
    };

    class FakeArmy final : public Scripts::Testing::InMemoryArmy
    {
    public:
        ENGINE_DECLARE_BASES(FakeArmy, Scripts::Testing::InMemoryArmy);

        // The base reaches the healing through a pointer into this same object. A copy of the army
        // would still point at the healing part of its source.
        FakeArmy() { HealingService = &HealingPart; }
        FakeHealing HealingPart;
    };

    // The screen the panel is a widget of, as the pre-fight popup holds it, over a hub (the last
    // screen of the stack is never closed).
    class HealingPopup : public Korvel::Framework::Screens::ScreenView<HealingPopup>
    {
    };
    class Hub : public Korvel::Framework::Screens::ScreenView<Hub>
    {
    };

    // Builds a bare screen root. Anchors at (0, 0) and (1, 1) stretch it over the whole of its
    // parent.
    Engine::SceneObject* Screen(const char* name)
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
        auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        return root;
    }

    // A hero with one stack of 7 of 10 creatures, shown in a popup whose panel the template
    // helper built; the panel follows a healing timer with 600 s left unless a test says
    // otherwise. Gems (id 2) pay the heal: 30 of them, and the wallet holds 50.
    class ArmyHealingPanelTest : public ::testing::Test
    {
    protected:
        ArmyHealingPanelTest()
        {
            auto& l10n = Engine::Localization::Current();
            // The localization is shared by the whole process, so terms left by another test are
            // dropped before the two terms the panel shows are set.
            l10n.Clear();
            l10n.SetTerm("English", ArmyHealingPanel::FreeTerm, "Free");
            l10n.SetTerm("English", ArmyHealingPanel::ArmyFullTerm, "Army full");

            // The wallet keys its balances by this id, so the currency, the balance of 50 below
            // and the cost of 30 must agree on it for a payment to reach that balance.
            gems->SetId(2);
            gems->Icon = Engine::AssetLink<Engine::SpriteAsset>(gemIcon);
            wallet.Balances[2] = 50;
            army.HealingPart.Cost = CurrencyChange{Engine::AssetLink<GameCurrency>(gems), 30};
            army.HealingPart.Wallet = &wallet;
            timer->UpdateRemainingTime(Engine::TimeSpan::FromSeconds(600));
            army.HealingPart.Last = timer;

            hero = Scripts::Cards::CardsPlayerHero::Create(
                std::make_shared<External_Assets::HexCombat::Scripts::Core::Players::Hero>(), 1, 1);
            stack->SetMaxCount(10);
            stack->SetCount(7);
            hero->Units->Army().push_back(stack);
            heroes.Selected = hero;
            product->_ProductPrice = "4.99 EUR";
            // Keeps the message of an impression, which is where the panel names the placement it
            // shows the product at.
            product->OnProductShowImpression.Add([this](const Korvel::Framework::Shop::GameProductEventArgs& args)
                                                 { impressions.push_back(args.Message); });
            settings.InAppProduct = Engine::AssetLink<Korvel::Framework::Shop::ShopProduct>(product);

            // The services are registered by address and stay owned by the fixture.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&army}, {&heroes}, {&session}, {&wallet}, {ads.get()}, {&autoHeal}});

            // The factory captures the fixture and hands the panel a pointer to its settings. The
            // destructor resets the registry, so the factory does not outlive what it captured.
            Engine::TemplateRegistry::Register(
                "test/HealingPopup",
                [this]
                {
                    Engine::SceneObject* root = Screen("HealingPopup");
                    root->AddComponent<HealingPopup>();
                    Scripts::Screens::PreFightPopup::BuildArmyHealingPanel(root)->UseAutoHealSettings(&settings);
                    return root;
                },
                true);
            Engine::TemplateRegistry::Register(
                "test/Hub",
                []
                {
                    Engine::SceneObject* root = Screen("Hub");
                    root->AddComponent<Hub>();
                    return root;
                },
                true);
            Engine::TemplateRegistry::Register(
                "test/Shop",
                []
                {
                    Engine::SceneObject* root = Screen("Shop");
                    root->AddComponent<Scripts::Runtime::Shop::ShopScreen>();
                    return root;
                },
                true);
            // The loader looks a screen's template up by type in this table. A test can erase one
            // entry to make just that screen fail to load.
            templates.References[&Engine::TypeInfo::Of<HealingPopup>()] = Engine::AssetRef("test/HealingPopup");
            templates.References[&Engine::TypeInfo::Of<Hub>()] = Engine::AssetRef("test/Hub");
            templates.References[&Engine::TypeInfo::Of<Scripts::Runtime::Shop::ShopScreen>()] =
                Engine::AssetRef("test/Shop");

            // The screens live under their own child of the canvas, while the input blocker gets
            // the canvas itself.
            Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
            auto* canvasRect = canvas->AddComponent<Engine::UI::LayoutRect>();
            auto* screens = Engine::SceneObject::Create("Screens", canvas)->AddComponent<Engine::UI::LayoutRect>();
            holder = Engine::SceneObject::Create("Holder")->AddComponent<Scripts::Testing::TestScreenHolder>();
            holder->m_ScreenRootTransform = screens;
            holder->m_InputBlockerRootTransform = canvasRect;
            loader = std::make_unique<Korvel::Framework::Screens::ScreenLoaderAsset>(templates);
            holder->Start(context, *loader, blocker, handler);
            // Waiting here means a test starts with the hub already up and can open the popup over
            // it.
            runtime.Await(holder->Show(Hub::ID, true)->WaitForShow());
        }

        // The screens come down first, while the services, loader and templates they may use still
        // exist. Then the two process-wide registries are emptied, so nothing leaks into the next
        // test.
        ~ArmyHealingPanelTest() override
        {
            holder->TearDown();
            Engine::TemplateRegistry::Reset();
            Engine::Localization::Current().Clear();
        }

        // Shows the popup and lets one frame refresh the panel. The popup object, and so the
        // panel, is the same at every showing.
        ArmyHealingPanel& Show()
        {
            HealingPopup* popup = runtime.Await(holder->Show(HealingPopup::ID, true)->WaitForShow());
            panel = popup->Owner()->GetComponentInChildren<ArmyHealingPanel>(true);
            // Since the panel is the same at each showing, a second subscription would count one
            // heal twice. The counter itself is not reset here; a test that loops over cases sets
            // it to zero after Show.
            if (!m_Counting)
            {
                m_Counting = true;
                panel->OnArmyHealed.Add([this] { ++healed; });
            }
            runtime.RunFrames(1);
            return *panel;
        }

        // Waits until the close has finished, so the next Show does not meet a popup that is still
        // leaving the stack.
        void Close() { runtime.Await(holder->Close(HealingPopup::ID)->WaitForFinish()); }

        // Takes references to scene objects and to components alike; for a component the object it
        // sits on is asked. It reads the object's own flag, not its parents', so a button inside a
        // hidden group counts as shown unless it was switched off itself.
        template <typename T> static bool Shown(const Engine::ObjectRef<T>& view)
        {
            if constexpr (std::is_same_v<T, Engine::SceneObject>)
                return view.Get()->ActiveSelf();
            else
                return view.Get()->Owner()->ActiveSelf();
        }

        // Which of the panel's views are shown, in a fixed order.
        std::string Visible() const
        {
            std::string shown;
            // Joins the names with single spaces in the order of the calls below, and expected
            // strings must follow that order. A hurt army without an offer reads "FightAnyway
            // HealPanel CurrencyHeal VideoHeal". The panel must have been set by Show first.
            auto note = [&shown](bool on, const char* name)
            {
                if (on)
                    shown += shown.empty() ? name : std::string(" ") + name;
            };
            note(Shown(panel->FightButton), "Fight");
            note(Shown(panel->FightAnywayButton), "FightAnyway");
            note(Shown(panel->HealPanel), "HealPanel");
            note(Shown(panel->CurrencyHealButton), "CurrencyHeal");
            note(Shown(panel->VideoHealButton), "VideoHeal");
            note(Shown(panel->AutoHealOfferButton), "Offer");
            note(Shown(panel->AutoHealActiveObject), "AutoHealActive");
            return shown;
        }

        // The last rewarded video asked for: its placement and the answer to give.
        struct VideoRequest
        {
            std::string Source;
            // The callback the panel passed along. Keeping it lets a test choose when to answer,
            // even after the panel is gone.
            std::function<void(bool)> Answer;
        };
        // The test plays the ads bridge.
        void ListenForVideos()
        {
            // A test that expects no video must call this too, since without the listener the list
            // stays empty whatever the panel asks for.
            ads->ShowReardedVideoEventHandler.Add(
                [this](Scripts::Runtime::IAdEventRequest*, const Scripts::Runtime::RewardedEventRequestParams& params) {
                    videos.push_back({params.Source, params.OnRewardCallback});
                });
        }

        // Members are destroyed in reverse order, so the runtime, declared first, outlives the
        // others.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Log::ScopedCapture log;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        NoTimers timers;
        Korvel::Framework::Testing::ManualClock clock;
        // Built on the timers manager and the clock, which must therefore be declared above it.
        std::shared_ptr<UnitHealingTimer> timer = std::make_shared<UnitHealingTimer>(timers, clock);
        std::shared_ptr<GameCurrency> gems = std::make_shared<GameCurrency>();
        std::shared_ptr<Engine::SpriteAsset> gemIcon =
            std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder("gems", 4, 4));
        std::shared_ptr<CardUnitStack> stack = std::make_shared<CardUnitStack>();
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> hero;
        Scripts::Testing::FakeWallet wallet;
        FakeArmy army;
        Scripts::Testing::PlayerHeroesStub heroes;
        Scripts::Testing::FakeGameSession session;
        std::shared_ptr<Scripts::Runtime::AdEventRequest> ads = std::make_shared<Scripts::Runtime::AdEventRequest>();
        Scripts::Testing::FakeAutoHeal autoHeal;
        std::shared_ptr<Korvel::Framework::Shop::ShopProduct> product =
            Engine::DataAsset::Create<Korvel::Framework::Shop::ConsumableShopProduct>();
        std::vector<std::string> impressions;
        Scripts::Runtime::Settings::AutoHealSettings settings;
        std::vector<VideoRequest> videos;
        Scripts::Testing::TestScreenTemplates templates;
        Scripts::Testing::NoInputBlocker blocker;
        Scripts::Testing::ReportingExceptionsHandler handler;
        std::unique_ptr<Korvel::Framework::Screens::ScreenLoaderAsset> loader;
        // Found on a scene object and not owned, as is the panel below, which stays null until the
        // first Show.
        Scripts::Testing::TestScreenHolder* holder = nullptr;
        ArmyHealingPanel* panel = nullptr;
        // OnArmyHealed events heard.
        int healed = 0;

    private:
        bool m_Counting = false;
    };

    // Whether the army is whole is judged by the healing timer and not by the stacks: the stack
    // here still holds 7 of 10, yet the heal group stays hidden.
    TEST_F(ArmyHealingPanelTest, AWholeArmyShowsOnlyThePlainFightButton)
    {
        struct Case
        {
            const char* Name;
            bool Timer;
        };
        for (const Case& test : {Case{"no healing timer", false}, Case{"a timer with no time left", true}})
        {
            SCOPED_TRACE(test.Name);
            autoHeal.OfferAskedFor.clear();
            // The time is set to zero in both cases, but only the second case hands the timer to
            // the panel; the first gives it none at all.
            timer->UpdateRemainingTime(Engine::TimeSpan::Zero());
            army.HealingPart.Last = test.Timer ? timer : nullptr;
            Show();
            EXPECT_EQ(Visible(), "Fight");
            EXPECT_TRUE(autoHeal.OfferAskedFor.empty()) << "no offer for a whole army";
            Close();
        }
    }

    // Runs on the fixture's defaults: 600 s left, no active auto-heal and no offer. That is why
    // the offer button is missing from the expected views.
    TEST_F(ArmyHealingPanelTest, AHurtArmyShowsTheHealGroupAndTheFightAnywayButton)
    {
        Show();
        EXPECT_EQ(Visible(), "FightAnyway HealPanel CurrencyHeal VideoHeal");
        EXPECT_EQ(panel->LatestHealedUnit(), timer);
        ASSERT_FALSE(autoHeal.OfferAskedFor.empty());
        EXPECT_EQ(autoHeal.OfferAskedFor.back(), 600.0) << "the offer is asked about with the seconds left";
    }

    TEST_F(ArmyHealingPanelTest, TheHealAllButtonShowsTheCurrencyIconAndFreeOrTheCostInWhiteOrRedWhenShort)
    {
        struct Case
        {
            const char* Name;
            int32_t Refills;
            bool FreeByRule;
            int32_t Balance;
            std::string Price;
            Engine::Color Colour;
        };
        const Engine::Color white = Engine::Color::White();
        const Engine::Color red{1, 0, 0, 1};
        // The two free cases have an empty wallet, so a panel that looked at the balance first
        // would show a red 30 instead of a white "Free". The last two cases mark the limit of a
        // cost of 30: a balance of 30 is enough, 29 is short.
        for (const Case& test :
             {Case{"free refills left", 2, false, 0, "Free", white},
              Case{"free by the healing settings", 0, true, 0, "Free", white},
              Case{"affordable", 0, false, 50, "30", white}, Case{"exactly affordable", 0, false, 30, "30", white},
              Case{"short of gems", 0, false, 29, "30", red}})
        {
            SCOPED_TRACE(test.Name);
            // All inputs are set before Show, because the panel is refreshed in the frame that
            // Show runs.
            session.Record.FreeRefils = test.Refills;
            army.HealingPart.FreeByRule = test.FreeByRule;
            wallet.Balances[2] = test.Balance;
            Show();
            EXPECT_EQ(panel->HealAllButtonCost->GetText(), test.Price);
            EXPECT_EQ(panel->HealAllButtonCost->GetColor(), test.Colour);
            EXPECT_EQ(panel->HealAllButtonCurrencyIcon->GetSprite(), gemIcon->Sprite()) << "the cost's currency";
            Close();
        }
    }

    TEST_F(ArmyHealingPanelTest, TheCurrencyHealUsesARefillTheFreeRuleOrTheWalletAndRaisesNoHealedEvent)
    {
        struct Case
        {
            const char* Name;
            int32_t Refills;
            bool FreeByRule;
            std::vector<std::string> Calls;
            int32_t RefillsAfter;
            int32_t GemsAfter;
        };
        // The call log tells the routes apart: HealArmy takes no gems, TryToHealArmy pays. The
        // first case uses up one refill, 2 to 1. In the second the free rule goes before the
        // refills, so both are kept. In the third the wallet pays, 50 - 30 = 20.
        for (const Case& test : {Case{"a free refill", 2, false, {"HealArmy"}, 1, 50},
                                 Case{"free by the settings keeps the refills", 2, true, {"HealArmy"}, 2, 50},
                                 Case{"paid from the wallet", 0, false, {"TryToHealArmy"}, 0, 20}})
        {
            SCOPED_TRACE(test.Name);
            session.Record.FreeRefils = test.Refills;
            army.HealingPart.FreeByRule = test.FreeByRule;
            army.HealingPart.Calls.clear();
            wallet.Balances[2] = 50;
            // The case before has filled the stack to 10, so it is hurt again, and the balance is
            // restored above.
            stack->SetCount(7);
            Show();
            healed = 0;
            panel->CurrencyHealButton->Press();
            EXPECT_EQ(army.HealingPart.Calls, test.Calls);
            EXPECT_EQ(session.Record.FreeRefils, test.RefillsAfter);
            EXPECT_EQ(wallet.Balances[2], test.GemsAfter);
            EXPECT_EQ(stack->Count(), 10);
            // A currency heal leaves the counter at zero, unlike a heal by video or by a bought
            // auto-heal, which raises the event.
            EXPECT_EQ(healed, 0);
            Close();
        }
        // The paid case runs last, so the newest entry in the log is its payment. The check also
        // keeps back() from being called on an empty log.
        ASSERT_FALSE(wallet.Log.empty());
        EXPECT_EQ(wallet.Log.back().Reason, "heal_army");
    }

    TEST_F(ArmyHealingPanelTest, AnUnaffordablePressOpensTheShopAtTheCurrencyAndClosesThePopup)
    {
        // 10 gems against a cost of 30.
        wallet.Balances[2] = 10;
        Show();
        panel->CurrencyHealButton->Press();
        // The press only starts the change of screens. Frames are run until the popup has left the
        // stack, and only then are the shop and the wallet looked at.
        runtime.RunUntil([this] { return holder->GetOnStack<HealingPopup>(false) == nullptr; });

        auto* shop = holder->GetOnStack<Scripts::Runtime::Shop::ShopScreen>(true);
        ASSERT_NE(shop, nullptr);
        // 2 is the id of the gems, the currency the heal costs.
        EXPECT_EQ(shop->ScrolledToCurrency(), std::optional<int32_t>(2));
        EXPECT_EQ(holder->GetOnStack<HealingPopup>(false), nullptr);
        // A payment that was tried and refused would have left "TryToHealArmy" here, so the panel
        // compares balance and cost before it asks for a paid heal.
        EXPECT_TRUE(army.HealingPart.Calls.empty());
        EXPECT_EQ(wallet.Balances[2], 10);
        EXPECT_EQ(stack->Count(), 7);
        EXPECT_TRUE(timer->OnTimerUpdate().Empty()) << "the closed popup's panel stopped listening";
        EXPECT_TRUE(timer->OnTimerExpired().Empty());
    }

    TEST_F(ArmyHealingPanelTest, AShopThatCannotBeShownLeavesThePopupOpen)
    {
        // Without its template the shop cannot load, while the popup and the hub still can.
        templates.References.erase(&Engine::TypeInfo::Of<Scripts::Runtime::Shop::ShopScreen>());
        wallet.Balances[2] = 10;
        Show();
        panel->CurrencyHealButton->Press();
        // No screen changes when the shop fails, so the log message is the sign that the attempt
        // is over.
        runtime.RunUntil([this] { return log.Contains("The shop could not be shown"); });

        EXPECT_TRUE(log.Contains("The shop could not be shown; the pre-fight popup stays"));
        // The popup closes only once the shop is up; closing it first would leave the player with
        // neither.
        EXPECT_NE(holder->GetOnStack<HealingPopup>(true), nullptr);
        EXPECT_EQ(holder->GetOnStack<Scripts::Runtime::Shop::ShopScreen>(false), nullptr);
        EXPECT_EQ(wallet.Balances[2], 10);
    }

    TEST_F(ArmyHealingPanelTest, TheVideoHealsOnARewardAndDoesNothingWithout)
    {
        ListenForVideos();
        // Both answers run against the same panel, so the stack, the call log and the videos are
        // reset for each. The second round also shows that the first answer left nothing pending.
        for (bool rewarded : {true, false})
        {
            SCOPED_TRACE(rewarded ? "rewarded" : "not rewarded");
            stack->SetCount(7);
            army.HealingPart.Calls.clear();
            videos.clear();
            Show();
            healed = 0;
            panel->VideoHealButton->Press();
            ASSERT_EQ(videos.size(), 1u);
            EXPECT_EQ(videos[0].Source, "heal_army");
            EXPECT_TRUE(army.HealingPart.Calls.empty()) << "nothing before the answer";
            // The answer takes effect within this call: no frame is run before the checks that
            // follow.
            videos[0].Answer(rewarded);
            EXPECT_EQ(stack->Count(), rewarded ? 10 : 7);
            EXPECT_EQ(healed, rewarded ? 1 : 0);
            // The pending mark is cleared by a refusal as well as by a reward; otherwise the
            // buttons would stay dead after an unrewarded video.
            EXPECT_FALSE(panel->IsHealPending());
            Close();
        }
    }

    TEST_F(ArmyHealingPanelTest, TheVideoButtonHealsAtOnceWhenTheSettingsMakeItFree)
    {
        // The listener is in place although no video is expected, so the empty list below really
        // means that none was asked for.
        ListenForVideos();
        army.HealingPart.FreeByRule = true;
        Show();
        panel->VideoHealButton->Press();
        EXPECT_TRUE(videos.empty());
        EXPECT_EQ(army.HealingPart.Calls, (std::vector<std::string>{"HealArmy"}));
        // The event is raised here too, although no video was watched: the video button reports
        // its heal on the free route as well.
        EXPECT_EQ(healed, 1);
    }

    TEST_F(ArmyHealingPanelTest, ActiveAutoHealShowsOnlyThePlainFightButtonAndTheTimeLeft)
    {
        autoHeal.Active = true;
        // The offer is switched on as well, to show that an active auto-heal hides it.
        autoHeal.Offer = true;
        // 3900 s is 3600 + 300, one hour and five minutes, shown as "1h 5m 0s" with the zero
        // seconds kept.
        autoHeal.Remaining = Engine::TimeSpan::FromSeconds(3900);
        // An active auto-heal decides the views by itself: a hurt army with 600 s left and a whole
        // one give the same result.
        for (int left : {600, 0})
        {
            SCOPED_TRACE(left > 0 ? "hurt army" : "whole army");
            timer->UpdateRemainingTime(Engine::TimeSpan::FromSeconds(left));
            Show();
            EXPECT_EQ(Visible(), "Fight AutoHealActive");
            EXPECT_EQ(panel->AutoHealActiveTimer->GetText(), "1h 5m 0s");
            Close();
        }
    }

    TEST_F(ArmyHealingPanelTest, TheOfferAnnouncesTheProductAtThePreFightPlacementWithItsPrice)
    {
        autoHeal.Offer = true;
        Show();
        EXPECT_EQ(Visible(), "FightAnyway HealPanel CurrencyHeal VideoHeal Offer");
        ASSERT_FALSE(impressions.empty());
        // Only the latest impression is compared, so the panel may announce the product more than
        // once while it is shown.
        EXPECT_EQ(impressions.back(), "pre_fight");
        EXPECT_EQ(panel->AutoHealProductCost->GetText(), "4.99 EUR");
    }

    TEST_F(ArmyHealingPanelTest, ABoughtAutoHealHealsTheArmyAndAFailedOneChangesNothing)
    {
        autoHeal.Offer = true;
        Show();
        panel->AutoHealOfferButton->Press();
        ASSERT_EQ(autoHeal.Purchases.size(), 1u);
        autoHeal.Purchases[0].TrySetResult(false);
        // The frame gives the panel's wait on the purchase a chance to go on. Without it, the
        // checks for no heal could pass simply because the answer had not arrived yet.
        runtime.RunFrames(1);
        EXPECT_TRUE(army.HealingPart.Calls.empty());
        EXPECT_EQ(healed, 0);

        panel->AutoHealOfferButton->Press();
        // A second purchase shows that the failed one released the buttons.
        ASSERT_EQ(autoHeal.Purchases.size(), 2u);
        autoHeal.Purchases[1].TrySetResult(true);
        runtime.RunFrames(1);
        EXPECT_EQ(army.HealingPart.Calls, (std::vector<std::string>{"HealArmy"}));
        EXPECT_EQ(stack->Count(), 10);
        EXPECT_EQ(healed, 1);
    }

    TEST_F(ArmyHealingPanelTest, PressesWhileAVideoOrAPurchaseIsPendingAreIgnored)
    {
        ListenForVideos();
        autoHeal.Offer = true;
        Show();

        // Three presses give one purchase and no video: a pending purchase blocks both itself and
        // the video button, so the army cannot be healed twice for one decision.
        panel->AutoHealOfferButton->Press();
        panel->AutoHealOfferButton->Press();
        panel->VideoHealButton->Press();
        EXPECT_EQ(autoHeal.Purchases.size(), 1u);
        EXPECT_TRUE(videos.empty());
        autoHeal.Purchases[0].TrySetResult(true);
        runtime.RunFrames(1);
        EXPECT_EQ(healed, 1);

        // The same the other way round: with a video pending, neither a second video nor a
        // purchase is started. The purchase count stays at the one already answered.
        panel->VideoHealButton->Press();
        panel->VideoHealButton->Press();
        panel->AutoHealOfferButton->Press();
        ASSERT_EQ(videos.size(), 1u);
        EXPECT_EQ(autoHeal.Purchases.size(), 1u);
        videos[0].Answer(true);
        EXPECT_EQ(healed, 2);
        // One entry for the purchase and one for the video, so the ignored presses were not queued
        // up to run later.
        EXPECT_EQ(army.HealingPart.Calls, (std::vector<std::string>{"HealArmy", "HealArmy"}));

        panel->AutoHealOfferButton->Press();
        EXPECT_EQ(autoHeal.Purchases.size(), 2u) << "answered requests free the buttons again";
    }

    // A video or a purchase answered after the panel was de-initialised or destroyed heals nothing.
    struct LateAnswer
    {
        const char* Name;
        // True for a pending video, false for a pending purchase.
        bool Video;
        // True destroys the panel component, false only de-initialises it.
        bool Destroyed;
    };

    // Lets the test framework print a case by its name instead of as raw bytes.
    std::ostream& operator<<(std::ostream& out, const LateAnswer& c)
    {
        return out << c.Name;
    }

    class ArmyHealingPanelLateAnswerTest : public ArmyHealingPanelTest, public ::testing::WithParamInterface<LateAnswer>
    {
    };

    // The request is made while the panel is alive and answered after it is gone. The answer must
    // notice that by itself, as nobody takes the request back from the ads or the purchase.
    TEST_P(ArmyHealingPanelLateAnswerTest, FindsThePanelGone)
    {
        const LateAnswer& c = GetParam();
        ListenForVideos();
        autoHeal.Offer = true;
        Show();
        if (c.Video)
            panel->VideoHealButton->Press();
        else
            panel->AutoHealOfferButton->Press();
        // The sum is checked, so one line covers both kinds: exactly one request is waiting, and
        // index 0 below is valid.
        ASSERT_EQ(videos.size() + autoHeal.Purchases.size(), 1u);
        // After this the panel pointer dangles in the destroyed case, so the rest of the test
        // reads only the fakes and the counter.
        if (c.Destroyed)
            Engine::DestroyNow(panel);
        else
            panel->DeInitialize();

        if (c.Video)
            videos[0].Answer(true);
        else
            autoHeal.Purchases[0].TrySetResult(true);
        // A purchase result may need a frame to reach whoever waits for it, so a late heal gets
        // its chance to show up before its absence is checked.
        runtime.RunFrames(1);
        EXPECT_TRUE(army.HealingPart.Calls.empty());
        EXPECT_EQ(stack->Count(), 7);
        EXPECT_EQ(healed, 0);
    }

    // The last argument turns the case names into test names, so they must be unique and hold only
    // letters, digits and underscores.
    INSTANTIATE_TEST_SUITE_P(Cases, ArmyHealingPanelLateAnswerTest,
                             ::testing::Values(LateAnswer{"VideoAfterDeInitialize", true, false},
                                               LateAnswer{"PurchaseAfterDeInitialize", false, false},
                                               LateAnswer{"VideoAfterDestroy", true, true},
                                               LateAnswer{"PurchaseAfterDestroy", false, true}),
                             [](const auto& info) { return info.param.Name; });

    TEST_F(ArmyHealingPanelTest, TheLastTimerCountsDownAndOnExpiryFillsTheBarAndHidesTheHealGroup)
    {
        Show();
        // The update is raised by hand with its own values, so the panel must show what the event
        // carries and not the 600 s set on the timer: 125 s is "2m 5s", and a portion of 0.25
        // fills a quarter of the bar.
        Scripts::Runtime::Player::HealthTimerUpdateParams update;
        update.Reaminig = Engine::TimeSpan::FromSeconds(125);
        update.FullyHealedPortion = 0.25f;
        timer->OnTimerUpdate().Invoke(*timer, update);
        EXPECT_EQ(panel->FullyHealedTimer->GetText(), "2m 5s");
        EXPECT_FLOAT_EQ(panel->FulleHealedFill->FillAmount(), 0.25f);

        // An early expiry (a heal) leaves time on the timer: the army is whole all the same.
        timer->OnExpired(Engine::TimeSpan::Zero());
        // These checks come before any frame, so the expiry handler itself fills the bar, swaps
        // the text and hides the group.
        EXPECT_FLOAT_EQ(panel->FulleHealedFill->FillAmount(), 1.0f);
        EXPECT_EQ(panel->FullyHealedTimer->GetText(), "Army full");
        EXPECT_FALSE(Shown(panel->TimerLabel));
        EXPECT_FALSE(Shown(panel->HealPanel));
        // The next refresh must not bring the heal group back because of the time still left on
        // the timer.
        runtime.RunFrames(1);
        EXPECT_EQ(Visible(), "Fight");
        EXPECT_FALSE(Shown(panel->TimerLabel));
    }
} // namespace HealingPanelTesting
