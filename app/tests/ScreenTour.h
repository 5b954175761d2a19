/*
 * Drives one running game through a fixed list of screens by tapping, pressing the back key and
 * asking the screen holder to show popups. A Tour carries the game, its screen holder and the
 * injected input from step to step; each Visit holds a function that takes the Tour and returns
 * the object of the screen it reached, or null. The steps are not independent: many begin by
 * closing what the step before left on top, and some need its state, such as a raised army card.
 * They are therefore meant to run in list order on one Tour. Many also accept that the earlier
 * screen is already gone, for instance after a back press between two visits.
 */
#pragma once

// The way a player goes through every screen with a template on a fresh profile, shared by the
// tests that visit them all.

#include "AppTestSupport.h"

#include "engine/core/TypeInfo.h"

#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/AdventureScreens/AdventureFinishedPopup.h"
#include "game/AdventureScreens/AdventureMainPopup.h"
#include "game/AdventureScreens/AdventureMapInfoPopup.h"
#include "game/AdventureScreens/AdventureShopPopup.h"
#include "game/AdventureScreens/PerkReceivedPopup.h"
#include "game/BattleHub/ArenaInfoPopup.h"
#include "game/BattleHub/Dungeons/DungeonFinishClaimScreen.h"
#include "game/BattleHub/Popups/BattlePassScreen.h"
#include "game/BattleHub/Popups/QuestsPopup.h"
#include "game/BattleHub/SettingsPopup.h"
#include "game/BattleHub/TrophyScreen.h"
#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/IDefaultMapService.h"
#include "game/Campaing/MapInfoPopup.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/HeroCardInfoPopup.h"
#include "game/Challenges/ChallengesScreen.h"
#include "game/ChestSlots/ChestUnlockPopup.h"
#include "game/CompetitionsMarket/CompetitionsMarketScreen.h"
#include "game/CompetitionsScreens/CompetitionsScreen.h"
#include "game/Leaderboard/CompetitionFinishedPopup.h"
#include "game/Leaderboard/LeaderboardLeagueEndedPopup.h"
#include "game/Leaderboard/NewArenaPopup.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapLoadSetup.h"
#include "game/Map/MapScreenData.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/MapGates/GatePopups.h"
#include "game/Merchant/MerchantPopup.h"
#include "game/Popups/CampaingFinishedPopup.h"
#include "game/Popups/CampfirePopup.h"
#include "game/Popups/CharacterDialogPopup.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Popups/ChristmasRewardPopup.h"
#include "game/Popups/CinematicPopup.h"
#include "game/Popups/CreditsPopup.h"
#include "game/Popups/CrossPromoRewardPopup.h"
#include "game/Popups/CurrencyConfirmPopup.h"
#include "game/Popups/LargeUpdatePopup.h"
#include "game/Popups/MigrationGenericPopup.h"
#include "game/Popups/NewYearRewardPopup.h"
#include "game/Popups/OfferwallRewardPopup.h"
#include "game/Popups/PromoCodePopup.h"
#include "game/Popups/RateUsPopup.h"
#include "game/Popups/SignInInfoPopup.h"
#include "game/Popups/SpecialOfferPopup.h"
#include "game/RewardScreens/TimedRewards/DailyRewardPopup.h"
#include "game/RewardScreens/TimedRewards/GameplayRewardPopup.h"
#include "game/Rewards/Perk.h"
#include "game/Rewards/PerksSettings.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Screens/DungeonMainScreen.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/Settings/DungeonSettings.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/ScreenSettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/ShopScreen/ShopScreen.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/TimedEvents/ITimedEventsSystem.h"
#include "game/TimedEvents/Visuals/ChooseEventDifficultyPopup.h"
#include "game/TimedEvents/Visuals/TimedEventPopup.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace AppTests
{
    using Scripts::Runtime::AdventureScreens::AdventureFinishedPopup;
    using Scripts::Runtime::AdventureScreens::AdventureFinishedPopupData;
    using Scripts::Runtime::AdventureScreens::AdventureMainPopup;
    using Scripts::Runtime::AdventureScreens::PerkReceivedPopup;
    using Scripts::Runtime::AdventureScreens::PerkReceivedPopupData;
    using Scripts::Runtime::Campaing::CampaignDetailPopup;
    using Scripts::Runtime::ChestSlots::ChestUnlockPopup;
    using Scripts::Runtime::Rewards::TimedRewards::DailyRewardPopup;
    using Scripts::Runtime::Rewards::TimedRewards::GameplayRewardPopup;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::CardInfoPopup;
    using Scripts::Runtime::Screens::CardManagmentScreen;
    using Scripts::Runtime::Screens::CombatFinishedPopup;
    using Scripts::Runtime::Screens::GenericZelvanPopup;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Screens::Popups::CampaingFinishedPopup;
    using Scripts::Runtime::Screens::Popups::CharacterDialogPopup;
    using Scripts::Runtime::Screens::Popups::ChestRewardPopup;
    using Scripts::Runtime::Screens::Popups::CurrencyConfirmPopup;
    using Scripts::Runtime::Screens::Popups::QuestsPopup;
    using Scripts::Screens::Popups::PreFightPopup;
    using Scripts::UI::CombatScreen::CombatScreen;
    using Scripts::UI::SetupScreen::SetupScreen;

    // The game on a screen of one shape, driven from screen to screen the way a player goes.
    struct Tour
    {
        // Held by reference, so the game has to outlive the tour.
        InProcessGame& Game;
        // The two back-key helpers and the first hub steps check this for null. Later steps call
        // through it directly, so it must point to the game's holder by the time they run.
        ZelvanScreenHolder* Holder = nullptr;
        Engine::Input::InputInjector Input;

        // Runs the game until a settled screen of this type is on top, and returns null when the
        // limit passes first. It waits for the type, not for a particular instance: a step that
        // opens the same kind of popup twice in a row must first see the old one gone.
        template <typename Screen> Screen* WaitForTop(std::chrono::seconds limit = std::chrono::seconds(30))
        {
            // The condition stores what it finds on each poll, so the result of the wait itself is
            // not needed: after a timeout the last poll has left null here.
            Screen* screen = nullptr;
            Game.runtime.RunUntil([&] { return (screen = SettledTop<Screen>(Holder)) != nullptr; }, limit);
            // The extra 30 frames, half a second at 60 a second, run only when the screen was
            // found; a timeout returns without them.
            if (screen != nullptr)
                Game.runtime.RunFrames(30);
            return screen;
        }
        // Goes through the same click helper and injector as a player's tap in the other tests, so
        // it tests the route by input and not just the button's handler.
        void Tap(const Engine::SceneObject* object) { Click(Game.runtime, Input, object); }

        // Runs until nothing under the screen has moved or changed size for ten frames (at most
        // ten seconds): animations and followers have come to rest.
        void Settle(const Engine::SceneObject& screen)
        {
            // Holds the corner positions of the round before. It starts empty, so a screen with
            // any layout rectangles needs at least two rounds before it can count as still, and
            // one with none returns at once.
            std::vector<float> last;
            // 60 rounds of 10 frames are 600 frames, which is the ten seconds' limit at 60 frames
            // a second. Reaching it is not reported: the method returns just as it does for a
            // screen at rest.
            for (int round = 0; round < 60; ++round)
            {
                // Only x and y are collected, so movement in depth does not count. A rectangle
                // that appears or goes changes the length of the list, which also counts as a
                // change.
                std::vector<float> now;
                for (auto* rect : screen.GetComponentsInChildren<Engine::UI::LayoutRect>())
                    for (const Engine::Vector3& corner : rect->GetWorldCorners())
                        now.insert(now.end(), {corner.x, corner.y});
                // The floats are compared exactly, with no tolerance: even a tiny drift keeps the
                // wait going.
                if (now == last)
                    return;
                last = std::move(now);
                Game.runtime.RunFrames(10);
            }
        }
        // A press of the back key, as the stack stood before it and once it had settled after it.
        struct BackPress
        {
            // The class name without its namespaces, or "nothing" for an empty stack or a missing
            // holder. The names are stored as text because the screen itself may be gone after the
            // press.
            std::string TopBefore;
            // The count is kept beside the name because the name alone can hide a change: when a
            // popup closes over another of the same class, both names are equal and only the count
            // drops.
            int CountBefore = 0;
            std::string TopAfter;
            int CountAfter = 0;
        };
        // One entry per call of Back, in the order of the presses, for a test to look through
        // afterwards. The steps add to it themselves where they use the back key, and nothing in
        // the tour clears it.
        std::vector<BackPress> BackPresses;

        // Names the class of the screen on top of the stack. It is static and takes the holder as
        // a parameter, so it can also be called without a tour; a null holder gives "nothing".
        static std::string TopOf(const ZelvanScreenHolder* holder)
        {
            Korvel::Framework::Screens::IScreenView* top = nullptr;
            if (holder == nullptr || !holder->TryGetTopOnStack(top) || top == nullptr)
                return "nothing";
            // Taken through a reference to the object, so typeid gives the class of the actual
            // screen and not the interface. The null check above has to come first, because typeid
            // of a dereferenced null pointer to such a class throws.
            const std::string name = Engine::DemangledName(typeid(*top));
            // Cuts the name after its last colon. For "Screens::BattleScreen" the last colon is at
            // index 8, so the text from index 9 on is kept, "BattleScreen"; a name without a colon
            // is kept whole.
            return name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
        }
        // Presses and releases the back key, waits for the stack to come to rest and records how
        // it stood before and after. What the press leads to is up to the screen on top; the
        // method returns nothing, so a caller waits for the screen it expects.
        void Back()
        {
            // The state before is read here, ahead of the key press. The last two fields are
            // filled in only once the holder has finished.
            BackPress press{TopOf(Holder), Holder != nullptr ? Holder->StackCount() : 0, {}, 0};
            Input.PressKey(Engine::Input::Key::Escape);
            // The key is held for one frame, so the game gets to see it down before it is
            // released.
            Game.runtime.RunFrames(1);
            Input.ReleaseKey(Engine::Input::Key::Escape);
            // The two frames let the press take effect. Without them the check below could find
            // the holder idle before it had begun to open or close anything, and the state after
            // would be the state before.
            Game.runtime.RunFrames(2);
            if (Holder != nullptr)
                Game.runtime.RunUntil([&] { return !Holder->IsProcessing(); }, std::chrono::seconds(10));
            // Recorded even if the holder was still busy after ten seconds, so the list has an
            // entry for a press that hung as well.
            press.TopAfter = TopOf(Holder);
            press.CountAfter = Holder != nullptr ? Holder->StackCount() : 0;
            BackPresses.push_back(std::move(press));
        }
    };

    // How the tour reaches a screen with a template, from where the one before it left the game:
    // the screen's object once it is settled on top, else null.
    struct Visit
    {
        // A label only: nothing here ties it to the class the function waits for, so the two must
        // be kept in step by hand. It is not unique either, as three screens are visited twice,
        // and the second visit of each has a picture name of its own.
        const char* Screen;
        // Takes the tour by reference and leaves the game where the next visit expects it. Null
        // tells the caller that the screen was not reached.
        std::function<const Engine::SceneObject*(Tour&)> Reach;
        // Names the pictures of a screen the tour visits a second time.
        const char* Picture = nullptr;
    };

    // Passes a null screen on as a null object, so a step can wrap a wait directly without
    // checking it. The result is a pointer to const, which also fixes the return type of the steps
    // below.
    template <typename Screen> const Engine::SceneObject* OwnerOf(Screen* screen)
    {
        return screen != nullptr ? screen->Owner() : nullptr;
    }

    // The card screen, by a tap on the hub's Cards tab.
    inline CardManagmentScreen* CardScreenFromTheHub(Tour& tour)
    {
        // The hub has to be on top for this to work; a caller closes whatever covers it first.
        // Otherwise the wait runs out and null comes back.
        auto* hub = tour.WaitForTop<BattleScreen>();
        // The tab is looked up by its object's name under the navigation panel. A missing hub and
        // a missing tab both end up as null here, so one check below covers the two.
        Engine::SceneObject* tab = hub != nullptr ? ChildNamed(hub->NavigationPanel->Owner(), "Cards") : nullptr;
        if (tab == nullptr)
            return nullptr;
        tour.Tap(tab);
        return tour.WaitForTop<CardManagmentScreen>();
    }

    // A seasons screen put on top of the stack.
    template <typename Screen> const Engine::SceneObject* ShowSeasonScreen(Tour& tour)
    {
        // Nothing is closed first, so screens shown this way one after another pile up on the
        // stack, each over the one before it.
        tour.Holder->Show(Screen::ID, true);
        return OwnerOf(tour.WaitForTop<Screen>());
    }

    // The shipped silver chest, as a holiday gift names one.
    inline const Scripts::Runtime::Rewards::ZelvanRewardChest* GiftChest()
    {
        // Pinned: it lives as long as the catalogue.
        return std::dynamic_pointer_cast<Scripts::Runtime::Rewards::ZelvanRewardChest>(
                   Engine::Catalog::Current().LoadPinned("assets/chests/SilverChest"))
            .get();
    }

    // A perk of the shipped perk settings: their first faction, rarity and buff.
    inline std::shared_ptr<Scripts::Runtime::Settings::Perk> ShippedPerk()
    {
        // The perk is returned in any case, never as null: without settings it is empty, and each
        // setting list that has no entries leaves its own part unset.
        auto perk = std::make_shared<Scripts::Runtime::Settings::Perk>();
        const auto* settings =
            Korvel::Framework::Settings::BaseSettingsManager::Get<Scripts::Runtime::Settings::PerksSettings>();
        if (settings == nullptr)
            return perk;
        // Each list is checked by itself, because calling front on an empty vector is undefined
        // behaviour.
        if (!settings->PerkFractions.empty())
            perk->Fraction = settings->PerkFractions.front().Shared();
        if (!settings->PerkRaritySettings.empty())
        {
            // Rarity and value come from the same entry, so the perk shows a value that belongs to
            // its rarity.
            perk->Rarity = settings->PerkRaritySettings.front().Rarity.Shared();
            perk->Value = settings->PerkRaritySettings.front().Value;
        }
        if (!settings->PerkBuffTemplates.empty())
            perk->BuffTemplate = settings->PerkBuffTemplates.front();
        return perk;
    }

    // Every screen with a template, in the order a player meets them: the tutorial map of a fresh
    // profile, the hub and the offers on sale over it, the leave-the-game question, the quests, the card screen and a
    // unit's card, the set-up screen, the pre-fight popup of an army short of creatures, the battle, the result of
    // leaving it and the rewards it announces; then a map castle's repair price, a character dialogue, a campaign's
    // maps and its finish, and the daily-login and play-time reward tracks.
    inline const std::vector<Visit>& Visits()
    {
        // Built once, on the first call, and shared by all later callers. That works because the
        // functions capture nothing: what they need comes in with the tour. Two entries do keep
        // data beyond their own run, in a static of their own; the dungeon gate is the one to mind
        // when changing them. The order is part of the list's meaning, so a new entry has to close
        // what its predecessor leaves open and leave its own screen for its successor.
        static const std::vector<Visit> visits{
            {"MapScreen",
             [](Tour& tour)
             {
                 // The tutorials are not what the tour looks at.
                 SeedTutorialsDone();
                 // The seed above must come before this line, since loading the boot scene starts
                 // the game's own start-up. The wait then allows 60 seconds instead of the usual
                 // 30, because it covers that whole start.
                 tour.Game.runtime->Scenes().LoadNow("scenes/Boot");
                 return OwnerOf(tour.WaitForTop<MapScreen>(std::chrono::seconds(60)));
             }},
            {"BattleScreen",
             [](Tour& tour)
             {
                 // The tutorial helper needs a real holder, so it is skipped without one. The back
                 // press after it leaves the map for the hub and copes with a missing holder by
                 // itself.
                 if (tour.Holder != nullptr)
                     FinishTheEntryTutorial(*tour.Holder);
                 tour.Back();
                 auto* hub = tour.WaitForTop<BattleScreen>();
                 // The hub is held back until it has found its delivery service, for at most ten
                 // seconds. The outcome is not checked: a hub that is still looking after that
                 // time is handed over all the same.
                 if (hub != nullptr)
                     tour.Game.runtime.RunUntil([&] { return hub->DeliveryServiceFound(); }, std::chrono::seconds(10));
                 return OwnerOf(hub);
             }},
            // The sample offers, due at once on a fresh profile, come up over the hub.
            {"SpecialOfferPopup", [](Tour& tour)
             { return OwnerOf(tour.WaitForTop<Scripts::Runtime::Screens::Popups::SpecialOfferPopup>()); }},
            {"GenericZelvanPopup",
             [](Tour& tour)
             {
                 // The offers have to be out of the way first, or the back press would go to one
                 // of them instead of the hub, where it brings up the question. The null is cast
                 // because a lambda with a deduced return type needs the same type from each
                 // return, and a bare nullptr has a type of its own; the same cast appears in the
                 // steps below for this reason.
                 if (tour.Holder == nullptr || !tour.Game.SettleOffers(*tour.Holder))
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 tour.Back();
                 return OwnerOf(tour.WaitForTop<GenericZelvanPopup>());
             }},
            {"QuestsPopup",
             [](Tour& tour)
             {
                 // Answered with No, as Yes would quit the game and end the tour. If the question
                 // is already gone, the step goes straight on to the hub.
                 if (auto* leave = SettledTop<GenericZelvanPopup>(tour.Holder))
                     tour.Tap(leave->NoButton->Owner());
                 auto* hub = tour.WaitForTop<BattleScreen>();
                 if (hub == nullptr)
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 // The button's own object is tapped, so this step also depends on the hub showing
                 // its quest button.
                 tour.Tap(hub->QuestButton->Owner());
                 return OwnerOf(tour.WaitForTop<QuestsPopup>());
             }},
            {"ShopScreen",
             [](Tour& tour)
             {
                 // Closed only when it is still on top, since a back press between the visits may
                 // have closed it already. Many of the steps below open with this same check.
                 if (SettledTop<QuestsPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(QuestsPopup::ID);
                 // A wait and not a single look, because the popup closed above needs some frames
                 // to leave before the hub is the settled top screen.
                 auto* hub = tour.WaitForTop<BattleScreen>();
                 // As with the card tab, the shop's tab is found by name, and a missing hub or tab
                 // ends the step with null.
                 Engine::SceneObject* tab =
                     hub != nullptr ? ChildNamed(hub->NavigationPanel->Owner(), "Shop") : nullptr;
                 if (tab == nullptr)
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 tour.Tap(tab);
                 return OwnerOf(tour.WaitForTop<Scripts::Runtime::Shop::ShopScreen>());
             }},
            {"CardManagmentScreen",
             [](Tour& tour)
             {
                 // The shop covers the hub and its tabs, so it has to go before the card screen
                 // can be opened from there.
                 if (SettledTop<Scripts::Runtime::Shop::ShopScreen>(tour.Holder) != nullptr)
                     tour.Holder->Close(Scripts::Runtime::Shop::ShopScreen::ID);
                 auto* screen = CardScreenFromTheHub(tour);
                 if (screen == nullptr)
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 // Checked on its spell tab; the army tab is checked under the unit's card next.
                 tour.Tap(screen->CardNavigation->SpellButton->Owner());
                 // Gives the change of tab 20 frames, about a third of a second, before the screen
                 // is handed over.
                 tour.Game.runtime.RunFrames(20);
                 return OwnerOf(screen);
             }},
            // The army tab with the first slot's unit raised over its slot.
            {"CardManagmentScreen",
             [](Tour& tour)
             {
                 // Uses the card screen the step before left open. Only when it is no longer on
                 // top does the step take the longer way through the hub.
                 auto* screen = SettledTop<CardManagmentScreen>(tour.Holder);
                 // After a back press on it the screen is opened again from the hub.
                 if (screen == nullptr)
                     screen = CardScreenFromTheHub(tour);
                 // The panel is read only when there is a screen, and a missing panel is treated
                 // like a missing screen.
                 auto* army = screen != nullptr ? screen->ArmyPanel.Get() : nullptr;
                 if (army == nullptr)
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 // The army tab has to be chosen before the slot is tapped, as the step before
                 // left the screen on its spell tab.
                 tour.Tap(screen->CardNavigation->ArmyButtn->Owner());
                 tour.Game.runtime.RunFrames(20);
                 // A unit of the army: its list card takes no tap, its slot card does.
                 const auto* slot = army->HeroArmy->GetSlot(0);
                 // The order matters: the slot must exist before its fields are read. An empty
                 // slot or one without a card object has nothing to tap, so the step gives up.
                 if (slot == nullptr || !slot->Filled || slot->CardFill.Get() == nullptr)
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 tour.Tap(slot->CardFill->Owner());
                 tour.Game.runtime.RunFrames(20);
                 // Reaching the screen is not enough here. If the tap raised no card, the result
                 // is null, and the next step, which needs the raised card, gives up too.
                 return army->SelectDetailObject->IsSelected() ? OwnerOf(screen) : nullptr;
             },
             "CardArmyRaised"},
            {"CardInfoPopup",
             [](Tour& tour)
             {
                 // Unlike its neighbour above, this step does not rebuild what it needs: it works
                 // only with the army tab open and a card raised, exactly as the step before
                 // leaves them. After a back press in between, it returns null.
                 auto* screen = SettledTop<CardManagmentScreen>(tour.Holder);
                 auto* army = screen != nullptr ? screen->ArmyPanel.Get() : nullptr;
                 if (army == nullptr || !army->SelectDetailObject->IsSelected())
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 // An upgradable unit offers its upgrade in the information's place; both open its card.
                 auto* raised = army->SelectDetailObject.Get();
                 // The button that is shown decides: the upgrade button when it is active in the
                 // scene, else the information button. Tapping the hidden one would not open the
                 // card.
                 tour.Tap(raised->UpgradeButton->ActiveInHierarchy() ? raised->UpgradeButton.Get()
                                                                     : raised->InfoButton.Get());
                 return OwnerOf(tour.WaitForTop<CardInfoPopup>());
             }},
            {"HeroCardInfoPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::HeroCardInfoPopup;
                 // Closed by a tap on its own button, as a player does it, and not through the
                 // holder.
                 if (auto* info = SettledTop<CardInfoPopup>(tour.Holder))
                     tour.Tap(info->CloseButton->Owner());
                 // The popup takes time to leave, so the card screen is waited for before its tabs
                 // are tapped.
                 auto* screen = tour.WaitForTop<CardManagmentScreen>();
                 if (screen == nullptr)
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 // The hero tab, the current hero's large card, then its info.
                 tour.Tap(screen->CardNavigation->HeroesButton->Owner());
                 tour.Game.runtime.RunFrames(20);
                 // The panel is read after the 20 frames the tab change is given. The hero's card
                 // has to be tapped before the selector's buttons are of use, and that tap gets 20
                 // frames as well.
                 auto* heroes = screen->HeroesPanel.Get();
                 tour.Tap(heroes->PlayerHero->Owner());
                 tour.Game.runtime.RunFrames(20);
                 auto* selector = heroes->HeroSelector.Get();
                 // The same choice as for the unit's card: the hero's upgrade button if it is
                 // active, else the information button.
                 const bool upgrade = selector->UpgradeButton->ActiveInHierarchy();
                 tour.Tap(upgrade ? selector->UpgradeButton.Get() : selector->InfoButton.Get());
                 return OwnerOf(tour.WaitForTop<HeroCardInfoPopup>());
             }},
            {"SetupScreen",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::HeroCardInfoPopup;
                 // Two layers lie over the hub here, the hero's card and the card screen under it,
                 // and they are closed from the top down.
                 if (auto* info = SettledTop<HeroCardInfoPopup>(tour.Holder))
                     tour.Tap(info->CloseButton->Owner());
                 // Waits for the card screen instead of taking a single look, because it is the
                 // settled top only once the card over it has gone. If it does not come up, the
                 // step goes on to the hub without closing anything.
                 if (tour.WaitForTop<CardManagmentScreen>() != nullptr)
                     tour.Holder->Close(CardManagmentScreen::ID);
                 auto* hub = tour.WaitForTop<BattleScreen>();
                 if (hub == nullptr)
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 // The versus button leads to the set-up screen, while the next step uses the
                 // battle button, which leads to the pre-fight popup.
                 tour.Tap(hub->VersusButton->Owner());
                 return OwnerOf(tour.WaitForTop<SetupScreen>());
             }},
            {"PreFightPopup",
             [](Tour& tour)
             {
                 // The set-up screen is closed without starting anything from it, so the hub is as
                 // it was for the battle button.
                 if (SettledTop<SetupScreen>(tour.Holder) != nullptr)
                     tour.Holder->Close(SetupScreen::ID);
                 auto* hub = tour.WaitForTop<BattleScreen>();
                 if (hub == nullptr)
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 // It is the army short of creatures that puts the pre-fight popup here. An army
                 // with all its creatures may not meet it, so a change to the starting army can
                 // affect this step and the battle after it.
                 tour.Tap(hub->BattleButton->Owner());
                 return OwnerOf(tour.WaitForTop<PreFightPopup>());
             }},
            {"CombatScreen",
             [](Tour& tour)
             {
                 // The popup's own way on: the fight starts although the army is not full.
                 if (auto* prefight = SettledTop<PreFightPopup>(tour.Holder))
                     tour.Tap(prefight->FightAnywayButton()->Owner());
                 // This wait has its own condition because the screen on top is not enough: the
                 // battle must also be running. The null check stands first so that the second
                 // part has a screen to ask. The limit is 60 seconds, twice the usual, and the 30
                 // extra frames of the common wait are left out.
                 CombatScreen* combat = nullptr;
                 tour.Game.runtime.RunUntil(
                     [&]
                     {
                         combat = SettledTop<CombatScreen>(tour.Holder);
                         return combat != nullptr && combat->CombatRunning();
                     },
                     std::chrono::seconds(60));
                 return OwnerOf(combat);
             }},
            {"CombatFinishedPopup",
             [](Tour& tour)
             {
                 // Back in a running battle asks whether to leave. Here the answer is Yes, which
                 // ends the battle and brings its result, where the same kind of question on the
                 // hub is answered with No.
                 tour.Back();
                 if (auto* leave = tour.WaitForTop<GenericZelvanPopup>())
                     tour.Tap(leave->YesButton->Owner());
                 return OwnerOf(tour.WaitForTop<CombatFinishedPopup>());
             }},
            {"ChestRewardPopup",
             [](Tour& tour)
             {
                 // What a reward announcement opens: the rewards are granted first, so the
                 // popup only shows them.
                 Scripts::Runtime::Screens::Popups::ChestRewardScreenData data;
                 // Two rewards, 25 gold and 1200 gems, so the popup shows more than one entry and
                 // both a short and a longer number.
                 for (const auto& [currency, amount] :
                      {std::pair{"assets/currencies/Gold", 25}, std::pair{"assets/currencies/Gems", 1200}})
                 {
                     // A new object for each currency: the list shares ownership of what it is
                     // given, so one object reused would make both entries show the last amount.
                     auto reward = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
                     reward->Currency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(currency);
                     reward->SetAmount(amount);
                     data.Rewards.push_back(std::move(reward));
                 }
                 data.LocalisedMessage = "Chest opened";
                 // Tells the popup that these rewards are already granted, which is what keeps the
                 // tour from paying them.
                 data.Claimed = true;
                 // Shown over the battle's result, which stays open underneath. The popups of the
                 // next few steps go on top in the same way, without closing anything first.
                 tour.Holder->Show(ChestRewardPopup::ID, std::move(data), true);
                 return OwnerOf(tour.WaitForTop<ChestRewardPopup>());
             }},
            {"CurrencyConfirmPopup",
             [](Tour& tour)
             {
                 // What the tutorial map's ruined castle asks for its repair.
                 Scripts::Runtime::Screens::Popups::CurrencyConfirmScreenData data;
                 // Loaded from the catalogue as an object and cast to a currency; the cast gives
                 // null for an asset of another type. The link below is made from this object,
                 // where the reward above made its link from a path.
                 auto gold = std::dynamic_pointer_cast<Korvel::Framework::Currencies::GameCurrency>(
                     Engine::Catalog::Current().LoadPinned("assets/currencies/Gold"));
                 // The cost is a list of currency and amount, with one entry here: 40 gold.
                 data.Cost = {{Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gold), 40}};
                 // Set together with the two texts below, which the popup is meant to show in
                 // place of its own.
                 data.OverrideTexts = true;
                 data.Caption = "Repair the castle";
                 data.Description = "Masons rebuild its walls.";
                 data.DisplayCurrentCurrency = true;
                 tour.Holder->Show(CurrencyConfirmPopup::ID, std::move(data), true);
                 return OwnerOf(tour.WaitForTop<CurrencyConfirmPopup>());
             }},
            {"ChestUnlockPopup",
             [](Tour& tour)
             {
                 // A silver chest in the first slot, offered for gems.
                 auto chest = std::dynamic_pointer_cast<Scripts::Runtime::Rewards::ZelvanRewardChest>(
                     Engine::Catalog::Current().LoadPinned("assets/chests/SilverChest"));
                 auto gems = std::dynamic_pointer_cast<Korvel::Framework::Currencies::GameCurrency>(
                     Engine::Catalog::Current().LoadPinned("assets/currencies/Gems"));
                 Scripts::Runtime::Screens::Popups::ChestUnlockScreenData data;
                 // Takes the chest held inside the loaded reward, not the reward itself.
                 data.Chest = chest->Chest;
                 // One price, a currency with its amount of 18, and not a list as in the repair
                 // cost.
                 data.Price = {Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gems), 18};
                 tour.Holder->Show(ChestUnlockPopup::ID, std::move(data), true);
                 return OwnerOf(tour.WaitForTop<ChestUnlockPopup>());
             }},
            {"CharacterDialogPopup",
             [](Tour& tour)
             {
                 using Term = Korvel::Framework::Localization::LocalizedTermId;
                 Scripts::Runtime::Screens::Popups::CharacterDialogData data;
                 // A single line is enough to bring up the dialogue. Its last value marks it true,
                 // and the icon and name set below are those of the player.
                 data.DialogLines.push_back(
                     {Term("Dialogue/castle_hero_answer", "Then we take it from you."), {}, true});
                 data.PlayerIcon = Engine::AssetRef("sprites/heroes/ayla_avatar");
                 data.PlayerNameLoc = Term("Names/You", "You");
                 tour.Holder->Show(CharacterDialogPopup::ID, std::move(data), true);
                 return OwnerOf(tour.WaitForTop<CharacterDialogPopup>());
             }},
            {"CampaignDetailPopup",
             [](Tour& tour)
             {
                 // What the tutorial map's portal shows: the first campaign, opening map 2.
                 Scripts::Runtime::Campaing::CampaignDetailPopupData data;
                 // Campaign and map have separate numbers: this is campaign 1, and the list below
                 // names map 2 as what it opens.
                 data.CurrentCampaignId = 1;
                 data.UnlockMapsIds = {2};
                 tour.Holder->Show(CampaignDetailPopup::ID, std::move(data), true);
                 return OwnerOf(tour.WaitForTop<CampaignDetailPopup>());
             }},
            // The campaign map screen's info button opens it; the tour shows it as that button does.
            {"MapInfoPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Campaing::MapInfoPopup;
                 // Only the campaign's popup is closed. The popups under it stay on the stack, and
                 // this one opens over them.
                 if (SettledTop<CampaignDetailPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(CampaignDetailPopup::ID);
                 tour.Holder->Show(MapInfoPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<MapInfoPopup>());
             }},
            {"CampaingFinishedPopup",
             [](Tour& tour)
             {
                 // What the first campaign's finish shows.
                 auto* maps = dynamic_cast<Scripts::Runtime::Settings::MapsSettingsFolder*>(
                     Scripts::Runtime::Settings::SettingsManager::MapsSettings());
                 // Both branches must have the same type, so the empty list is spelled out in
                 // full. Missing settings and settings without campaigns then look the same, and
                 // the one check below covers both before front is called.
                 const auto campaigns = maps != nullptr
                                            ? maps->Campaings()
                                            : std::vector<Scripts::Runtime::Settings::CampaignMapSettingsCollection*>{};
                 if (campaigns.empty())
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 // Hands over the pointer to the first campaign itself, which belongs to the
                 // settings.
                 tour.Holder->Show(CampaingFinishedPopup::ID, campaigns.front(), true);
                 return OwnerOf(tour.WaitForTop<CampaingFinishedPopup>());
             }},
            // The reward tracks' buttons stay hidden on a fresh profile (the remote switches are
            // off), so the tour opens the popups as those buttons do.
            {"DailyRewardPopup",
             [](Tour& tour)
             {
                 // Opened over the campaign's finish, with no data: the popup finds its track by
                 // itself.
                 tour.Holder->Show(DailyRewardPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<DailyRewardPopup>());
             }},
            {"GameplayRewardPopup",
             [](Tour& tour)
             {
                 // The daily track goes first, so that only one of the two reward popups is open
                 // at a time.
                 if (SettledTop<DailyRewardPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(DailyRewardPopup::ID);
                 tour.Holder->Show(GameplayRewardPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<GameplayRewardPopup>());
             }},
            // The adventure's popups, as the hub's adventure button, the finishing object and a
            // perk spot open them.
            {"AdventureMainPopup",
             [](Tour& tour)
             {
                 // From here on, a run of steps each closes the popup of the one before it, so the
                 // stack does not grow with them.
                 if (SettledTop<GameplayRewardPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(GameplayRewardPopup::ID);
                 tour.Holder->Show(AdventureMainPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<AdventureMainPopup>());
             }},
            {"AdventureFinishedPopup",
             [](Tour& tour)
             {
                 if (SettledTop<AdventureMainPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(AdventureMainPopup::ID);
                 // An empty set of data is enough for the popup to open; nothing was finished in
                 // this tour.
                 tour.Holder->Show(AdventureFinishedPopup::ID, AdventureFinishedPopupData{}, true);
                 return OwnerOf(tour.WaitForTop<AdventureFinishedPopup>());
             }},
            {"PerkReceivedPopup",
             [](Tour& tour)
             {
                 if (SettledTop<AdventureFinishedPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(AdventureFinishedPopup::ID);
                 // The perk is filled from the shipped settings, so the popup has a real faction,
                 // rarity and buff to show where those lists have entries.
                 tour.Holder->Show(PerkReceivedPopup::ID, PerkReceivedPopupData{ShippedPerk()}, true);
                 return OwnerOf(tour.WaitForTop<PerkReceivedPopup>());
             }},
            // Map 2's objects open these; the tour shows them as those objects do.
            {"CampfirePopup",
             [](Tour& tour)
             {
                 using namespace Scripts::Runtime::Screens::Popups;
                 if (SettledTop<PerkReceivedPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(PerkReceivedPopup::ID);
                 using Term = Korvel::Framework::Localization::LocalizedTermId;
                 CampfirePopupData data;
                 // A segment pairs a text with a list of names: this one has one name, the next
                 // has two, so both a short and a longer segment are shown.
                 data.Segments.push_back({Term("Map2/Campfire_Arrival"), {"map2_arrival"}});
                 data.Segments.push_back({Term("Map2/Campfire_Gates"), {"map2_quest_gate", "map2_vip_gate"}});
                 tour.Holder->Show(CampfirePopup::ID, std::move(data), true);
                 return OwnerOf(tour.WaitForTop<CampfirePopup>());
             }},
            {"CinematicPopup",
             [](Tour& tour)
             {
                 using namespace Scripts::Runtime::Screens::Popups;
                 if (SettledTop<CampfirePopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(CampfirePopup::ID);
                 CinematicPopupData data;
                 // The clip is given by reference to its asset, and the source below says that an
                 // object on the map started it.
                 data.CinematicData.VideoClip = Engine::AssetRef("video/TutorialIntro");
                 data.CinematicSource = CinematicSource::MapObjectInteraction;
                 tour.Holder->Show(CinematicPopup::ID, std::move(data), true);
                 return OwnerOf(tour.WaitForTop<CinematicPopup>());
             }},
            {"MerchantPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Merchant::MerchantPopup;
                 using Scripts::Runtime::Screens::Popups::CinematicPopup;
                 if (SettledTop<CinematicPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(CinematicPopup::ID);
                 // The merchant of map 2, as his map object shows him there.
                 auto* maps = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                                  ->ServiceLocator()
                                  .Get<Scripts::Runtime::Map::IMapService>();
                 auto* folder = dynamic_cast<Scripts::Runtime::Settings::MapsSettingsFolder*>(
                     Scripts::Runtime::Settings::SettingsManager::MapsSettings());
                 // Filled in by TryGetMap, which is why it is declared ahead of the condition that
                 // calls it.
                 Scripts::Runtime::Map::MapDefinition* mapTwo = nullptr;
                 // Evaluated from left to right, so neither pointer is used before its check. The
                 // last part skips the load when map 2 is already there. If any part fails, the
                 // popup is still shown, with whatever map is loaded.
                 if (maps != nullptr && folder != nullptr && folder->TryGetMap(2, mapTwo) && maps->LoadedMapId() != 2)
                 {
                     Scripts::Runtime::Map::MapLoadSetup setup;
                     setup.Map = mapTwo;
                     // Waits up to 30 seconds for the load to end before the popup is shown,
                     // because the merchant to be seen is the one of map 2. That map then stays
                     // loaded for the steps that follow.
                     tour.Game.runtime.Await(maps->LoadMapAsync(setup, {}), std::chrono::seconds(30));
                 }
                 tour.Holder->Show(MerchantPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<MerchantPopup>());
             }},
            {"VipGatePopup",
             [](Tour& tour)
             {
                 using namespace Scripts::Runtime::Screens::Popups;
                 using Scripts::Runtime::Merchant::MerchantPopup;
                 if (SettledTop<MerchantPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(MerchantPopup::ID);
                 auto gold = std::dynamic_pointer_cast<Korvel::Framework::Currencies::GameCurrency>(
                     Engine::Catalog::Current().LoadPinned("assets/currencies/Gold"));
                 VipGatePopupData data;
                 // The cost is a list again, with the single entry of 50 gold.
                 data.Cost = {{Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gold), 50}};
                 tour.Holder->Show(VipGatePopup::ID, std::move(data), true);
                 return OwnerOf(tour.WaitForTop<VipGatePopup>());
             }},
            {"PremiumGatePopup",
             [](Tour& tour)
             {
                 using namespace Scripts::Runtime::Screens::Popups;
                 if (SettledTop<VipGatePopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(VipGatePopup::ID);
                 auto gold = std::dynamic_pointer_cast<Korvel::Framework::Currencies::GameCurrency>(
                     Engine::Catalog::Current().LoadPinned("assets/currencies/Gold"));
                 // Asks for 120 gold and also names two unit cards, which the simpler gate before
                 // it does not have.
                 PremiumGatePopupData data;
                 data.Cost = {{Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gold), 120}};
                 // Map 2's Kingdom zone shows two of its units.
                 data.Units = {Engine::AssetRef("assets/cards/Knight"), Engine::AssetRef("assets/cards/Paladin")};
                 tour.Holder->Show(PremiumGatePopup::ID, std::move(data), true);
                 return OwnerOf(tour.WaitForTop<PremiumGatePopup>());
             }},
            // A promotion gate on the map, met and still to buy, as a mini dungeon.
            {"DungeonEnterScreen",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Dungeons::DungeonEnterScreen;
                 using Scripts::Runtime::Screens::Popups::PremiumGatePopup;
                 if (SettledTop<PremiumGatePopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(PremiumGatePopup::ID);
                 // Both objects are static because the screen is given a pointer to the gate, and
                 // the gate points to the settings. Locals would be gone as soon as this function
                 // returned, while the screen is still on the stack. The price of this is that a
                 // second tour in the same process meets the same two objects, so the fields are
                 // written again on each visit.
                 static Miskana::Settings::DungeonSettings settings;
                 static Scripts::Runtime::Dungeons::DungeonData gate;
                 // Named and pictured as the shipped crypt is.
                 settings.Icon = Engine::AssetRef("sprites/chests/wooden");
                 settings.NameId = Korvel::Framework::Localization::LocalizedTermId("Dungeons/Crypt_Name");
                 settings.UnlockCost = {Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(
                                            std::dynamic_pointer_cast<Korvel::Framework::Currencies::GameCurrency>(
                                                Engine::Catalog::Current().LoadPinned("assets/currencies/Gold"))),
                                        150};
                 // Resets the gate to its defaults before filling it, so nothing that an earlier
                 // visit's screen may have changed in it carries over. The settings are not reset
                 // as a whole; only the three fields set above are renewed.
                 gate = {};
                 gate.Settings = &settings;
                 // Locked, together with an unlock cost of 150 gold, gives the state of a gate
                 // that is met but not yet bought.
                 gate.State = Scripts::Runtime::Map::DungeonState::Locked;
                 gate.IsMiniDungeon = true;
                 gate.OpenedFromMap = true;
                 // Passes the address of the static gate, so the screen reads this very object and
                 // not a copy of it.
                 tour.Holder->Show(DungeonEnterScreen::ID, &gate, true);
                 return OwnerOf(tour.WaitForTop<DungeonEnterScreen>());
             }},
            // The hub's challenges button opens this one.
            {"ChallengesScreen",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Challenges::ChallengesScreen;
                 using Scripts::Runtime::Dungeons::DungeonEnterScreen;
                 if (SettledTop<DungeonEnterScreen>(tour.Holder) != nullptr)
                     tour.Holder->Close(DungeonEnterScreen::ID);
                 // Shown through the holder and not by its button, because the hub is still
                 // covered by the popups left open earlier.
                 tour.Holder->Show(ChallengesScreen::ID, true);
                 return OwnerOf(tour.WaitForTop<ChallengesScreen>());
             }},
            // The hub's competitions tab opens this one.
            {"CompetitionsScreen",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Challenges::ChallengesScreen;
                 using Scripts::Runtime::Competitions::CompetitionsScreen;
                 if (SettledTop<ChallengesScreen>(tour.Holder) != nullptr)
                     tour.Holder->Close(ChallengesScreen::ID);
                 tour.Holder->Show(CompetitionsScreen::ID, true);
                 // Kept in a variable, since the step has to ask the screen for its state before
                 // handing it over.
                 auto* screen = tour.WaitForTop<CompetitionsScreen>();
                 if (screen == nullptr)
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 // Checked once its standings are in.
                 tour.Game.runtime.RunUntil([&]
                                            { return screen->State() == CompetitionsScreen::CompetitionState::Active; },
                                            std::chrono::seconds(30));
                 // The frames give the screen time to show the standings. They run even if the
                 // state did not become active within the 30 seconds, and the screen is then
                 // handed over as it is.
                 tour.Game.runtime.RunFrames(20);
                 return OwnerOf(screen);
             }},
            // The competitions screen's market button opens this one.
            {"CompetitionsMarketScreen",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Competitions::CompetitionsMarketScreen;
                 using Scripts::Runtime::Competitions::CompetitionsScreen;
                 if (SettledTop<CompetitionsScreen>(tour.Holder) != nullptr)
                     tour.Holder->Close(CompetitionsScreen::ID);
                 // The competitions screen was closed first, so the market does not open over it
                 // as it would for a player.
                 tour.Holder->Show(CompetitionsMarketScreen::ID, true);
                 return OwnerOf(tour.WaitForTop<CompetitionsMarketScreen>());
             }},
            // The adventure map's info button opens this one.
            {"AdventureMapInfoPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::AdventureScreens::AdventureMapInfoPopup;
                 using Scripts::Runtime::Competitions::CompetitionsMarketScreen;
                 if (SettledTop<CompetitionsMarketScreen>(tour.Holder) != nullptr)
                     tour.Holder->Close(CompetitionsMarketScreen::ID);
                 // Shown without the adventure map it belongs to, which the tour does not visit.
                 tour.Holder->Show(AdventureMapInfoPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<AdventureMapInfoPopup>());
             }},
            // The adventure map's shop button opens the shop; a tap on a chest there shows it on
            // the item popup.
            {"AdventureShopPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::AdventureScreens::AdventureMapInfoPopup;
                 using Scripts::Runtime::AdventureScreens::AdventureShopPopup;
                 if (SettledTop<AdventureMapInfoPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(AdventureMapInfoPopup::ID);
                 // Left open by the next step, which shows its item over it.
                 tour.Holder->Show(AdventureShopPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<AdventureShopPopup>());
             }},
            {"SchopItemDetailPopup",
             [](Tour& tour)
             {
                 using Scripts::UI::Shop::SchopItemDetailPopup;
                 Scripts::UI::Shop::ShopItemDetailScreenData data;
                 // A plain pointer into the catalogue's asset. It stays valid after the temporary
                 // shared pointer is gone because the asset was loaded pinned.
                 data.ChestOffer = dynamic_cast<Korvel::Framework::Shop::InGameChestProduct*>(
                     Engine::Catalog::Current().LoadPinned("assets/shop/AdventureHeroChest").get());
                 // Covers a failed load as well as an asset of another type, since the cast gives
                 // null for both.
                 if (data.ChestOffer == nullptr)
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 tour.Holder->Show(SchopItemDetailPopup::ID, std::move(data), true);
                 return OwnerOf(tour.WaitForTop<SchopItemDetailPopup>());
             }},
            // The hub's event button opens the first running event; a map event offering a
            // difficulty asks for it before its first play.
            {"TimedEventPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::AdventureScreens::AdventureShopPopup;
                 using Scripts::Runtime::TimedEvents::ITimedEventsSystem;
                 using Scripts::Runtime::TimedEvents::TimedEventPopup;
                 using Scripts::UI::Shop::SchopItemDetailPopup;
                 // Two popups are open at this point, the item and the shop under it. The item has
                 // to go first for the shop to become the top.
                 if (SettledTop<SchopItemDetailPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(SchopItemDetailPopup::ID);
                 // A wait, because the shop settles only after the item has left. When the shop is
                 // already gone, this costs the full 30 seconds before the step goes on.
                 if (tour.WaitForTop<AdventureShopPopup>() != nullptr)
                     tour.Holder->Close(AdventureShopPopup::ID);
                 auto* events = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                                    ->ServiceLocator()
                                    .Get<ITimedEventsSystem>();
                 // The service is checked before its list is read, and an empty list would leave
                 // front with nothing to return.
                 if (events == nullptr || events->ActiveEvents().empty())
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 // The events system opens the popup itself, so there is no call to show it here.
                 // The first event of the list is taken, whichever it is.
                 events->EnterEvent(events->ActiveEvents().front()->Id());
                 return OwnerOf(tour.WaitForTop<TimedEventPopup>());
             }},
            // The festival's popup, entered through the events system, with its Shop tab tapped open.
            {"TimedEventPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::TimedEvents::ITimedEventsSystem;
                 using Scripts::Runtime::TimedEvents::TimedEventPopup;
                 if (SettledTop<TimedEventPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(TimedEventPopup::ID);
                 // Both visits use the same popup class, so the old one must be gone before the
                 // new one is waited for. Without this, the wait below could accept the popup that
                 // is just closing.
                 tour.Game.runtime.RunUntil(
                     [&]
                     { return !tour.Holder->IsProcessing() && SettledTop<TimedEventPopup>(tour.Holder) == nullptr; },
                     std::chrono::seconds(10));
                 auto* events = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                                    ->ServiceLocator()
                                    .Get<ITimedEventsSystem>();
                 // Searches the running events anew on each call, so it can serve as the condition
                 // of a wait and then give the event itself. It uses the service without a check
                 // and must only be called once that is known not to be null.
                 const auto festival = [events]() -> Scripts::Runtime::TimedEvents::ITimedEvent*
                 {
                     for (auto* running : events->ActiveEvents())
                         if (running->EventName() == "The Ember Festival")
                             return running;
                     return nullptr;
                 };
                 // The null check comes first and so keeps the search from running without a
                 // service. The event may start late, which is why up to 30 seconds are allowed
                 // for it to appear.
                 if (events == nullptr ||
                     !tour.Game.runtime.RunUntil([&] { return festival() != nullptr; }, std::chrono::seconds(30)))
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 events->EnterEvent(festival()->Id());
                 auto* popup = tour.WaitForTop<TimedEventPopup>();
                 // The tab belongs to the event's own visual under the popup and is found by name.
                 // A missing popup, visual or tab all lead to null and end the step.
                 Engine::SceneObject* tab = popup != nullptr && popup->VisualPrefab() != nullptr
                                                ? popup->VisualPrefab()->Owner()->Find("ShopTabButton")
                                                : nullptr;
                 if (tab == nullptr)
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 tour.Tap(tab);
                 // Returns the popup, not the tab's content, so a caller looks at the whole popup
                 // as in the first visit.
                 return OwnerOf(popup);
             },
             "FestivalShop"},
            {"ChooseEventDifficultyPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::TimedEvents::ChooseEventDifficultyPopup;
                 using Scripts::Runtime::TimedEvents::TimedEventPopup;
                 if (SettledTop<TimedEventPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(TimedEventPopup::ID);
                 // Opened by itself and not by entering an event, so it does not depend on one
                 // that asks for a difficulty.
                 tour.Holder->Show(ChooseEventDifficultyPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<ChooseEventDifficultyPopup>());
             }},
            // The hub's arena info button opens this one.
            {"ArenaInfoPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::ArenaInfoPopup;
                 using Scripts::Runtime::TimedEvents::ChooseEventDifficultyPopup;
                 if (SettledTop<ChooseEventDifficultyPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(ChooseEventDifficultyPopup::ID);
                 // The button itself is out of reach under the open popups, so the holder is asked
                 // directly.
                 tour.Holder->Show(ArenaInfoPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<ArenaInfoPopup>());
             }},
            // The hub's competition command shows the saved result; only its claim button closes it.
            {"CompetitionFinishedPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::ArenaInfoPopup;
                 using Scripts::Runtime::Screens::Popups::CompetitionFinishedPopup;
                 if (SettledTop<ArenaInfoPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(ArenaInfoPopup::ID);
                 // A made-up result: third place with two rewards, 500 gold and 20 gems. The tour
                 // has played no competition that could provide one.
                 Scripts::Runtime::Competitions::CompetitionFinishedScreenData data;
                 data.CompetitionRank = 3;
                 auto gold = std::dynamic_pointer_cast<Korvel::Framework::Currencies::GameCurrency>(
                     Engine::Catalog::Current().LoadPinned("assets/currencies/Gold"));
                 auto gems = std::dynamic_pointer_cast<Korvel::Framework::Currencies::GameCurrency>(
                     Engine::Catalog::Current().LoadPinned("assets/currencies/Gems"));
                 data.Rewards = {{Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gold), 500},
                                 {Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gems), 20}};
                 tour.Holder->Show(CompetitionFinishedPopup::ID, std::move(data), true);
                 return OwnerOf(tour.WaitForTop<CompetitionFinishedPopup>());
             }},
            // The league's command, once a league ends: the place in its league.
            {"LeaderboardLeagueEndedPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::Popups::CompetitionFinishedPopup;
                 using Scripts::Runtime::Screens::Popups::LeaderboardLeagueEndedPopup;
                 // Claims and so closes the popup in its own way, since that button is the only
                 // way out of it. Closing it through the holder, as other steps do, would go
                 // around its claim.
                 if (auto* competition = SettledTop<CompetitionFinishedPopup>(tour.Holder))
                     competition->Claim();
                 Scripts::Runtime::Screens::Popups::LeaderboardLeagueEndedScreenData data;
                 // Two different numbers, 2 and 1, so that a mix-up of the two ranks on the popup
                 // would be seen.
                 data.PlayerLeaderboardRank = 2;
                 data.LeaderboardRank = 1;
                 tour.Holder->Show(LeaderboardLeagueEndedPopup::ID, data, true);
                 return OwnerOf(tour.WaitForTop<LeaderboardLeagueEndedPopup>());
             }},
            // The new-arena command, once the trophies carry the player into arena 2: its chest and cards.
            {"NewArenaPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::Popups::LeaderboardLeagueEndedPopup;
                 using Scripts::Runtime::Screens::Popups::NewArenaPopup;
                 if (auto* league = SettledTop<LeaderboardLeagueEndedPopup>(tour.Holder))
                     league->Claim();
                 // The values have to agree with each other: the player goes from arena 1 to arena
                 // 2, which is new, so the highest arena reached is 2 as well.
                 Scripts::Events::PlayerMovedArenaArgs move;
                 move.Current = 1;
                 move.MovedTo = 2;
                 move.IsNewArena = true;
                 move.MaxReached = 2;
                 tour.Holder->Show(NewArenaPopup::ID, move, true);
                 return OwnerOf(tour.WaitForTop<NewArenaPopup>());
             }},
            // The hub's dungeon button opens the dungeon hub on its Bronze tab.
            {"DungeonMainScreen",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::DungeonMainScreen;
                 // It covers what is under it.
                 tour.Holder->Show(DungeonMainScreen::ID, true);
                 // Nothing is closed before or after this screen by its neighbours, so the claim
                 // of the next step opens over it.
                 return OwnerOf(tour.WaitForTop<DungeonMainScreen>());
             }},
            // The claim of a dungeon just finished, as the claim command shows it.
            {"DungeonFinishClaimScreen",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::DungeonFinishClaimScreen;
                 // The data holds the single value 1. The screen gets it directly, with no dungeon
                 // played before it.
                 tour.Holder->Show(DungeonFinishClaimScreen::ID, Scripts::Runtime::Screens::UnitPromotionScreenData{1},
                                   true);
                 return OwnerOf(tour.WaitForTop<DungeonFinishClaimScreen>());
             }},
            // The hub's settings button opens the settings, and its buttons the credits and the
            // promo code over them.
            {"SettingsPopup",
             [](Tour& tour)
             {
                 // Stays open through the next two steps, which show their popups over it.
                 tour.Holder->Show(Scripts::Runtime::Screens::SettingsPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<Scripts::Runtime::Screens::SettingsPopup>());
             }},
            {"CreditsPopup",
             [](Tour& tour)
             {
                 tour.Holder->Show(Scripts::Runtime::Screens::Popups::CreditsPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<Scripts::Runtime::Screens::Popups::CreditsPopup>());
             }},
            {"PromoCodePopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::Popups::CreditsPopup;
                 // Only the credits are closed, so the promo code opens over the settings, as it
                 // does for a player who goes from one to the other.
                 if (SettledTop<CreditsPopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(CreditsPopup::ID);
                 tour.Holder->Show(Scripts::Runtime::Screens::Popups::PromoCodePopup::ID, true);
                 return OwnerOf(tour.WaitForTop<Scripts::Runtime::Screens::Popups::PromoCodePopup>());
             }},
            // The popups the start and hub commands show on their own, each as its command shows it.
            {"RateUsPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::Popups::PromoCodePopup;
                 using Scripts::Runtime::Screens::Popups::RateUsPopup;
                 if (SettledTop<PromoCodePopup>(tour.Holder) != nullptr)
                     tour.Holder->Close(PromoCodePopup::ID);
                 // Shown directly, so neither the number of wins nor the cooldown that the game
                 // waits for plays a part here.
                 tour.Holder->Show(RateUsPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<RateUsPopup>());
             }},
            {"LargeUpdatePopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::Popups::LargeUpdatePopup;
                 using Scripts::Runtime::Screens::Popups::RateUsPopup;
                 // Leaves by the popup's own Later answer, which is not a rating and so opens no
                 // store page. From here on, several steps use a popup's own way out in place of
                 // the holder's.
                 if (auto* rate = SettledTop<RateUsPopup>(tour.Holder))
                     rate->LaterClick();
                 tour.Holder->Show(LargeUpdatePopup::ID, true);
                 return OwnerOf(tour.WaitForTop<LargeUpdatePopup>());
             }},
            // The default update message: no caption and no gift.
            {"MigrationGenericPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::Popups::LargeUpdatePopup;
                 using Scripts::Runtime::Screens::Popups::MigrationGenericPopup;
                 // Calls what the continue button calls, without a tap on it.
                 if (auto* update = SettledTop<LargeUpdatePopup>(tour.Holder))
                     update->OnContinueClicked();
                 Scripts::Runtime::Screens::Popups::MigrationPopupData data;
                 // The one field that is set; the others keep their defaults, which is what makes
                 // this the plain message.
                 data.UpdateMessage = "The game was updated to version 2.5.1.";
                 tour.Holder->Show(MigrationGenericPopup::ID, std::move(data), true);
                 return OwnerOf(tour.WaitForTop<MigrationGenericPopup>());
             }},
            {"ChristmasRewardPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::Popups::ChristmasRewardPopup;
                 using Scripts::Runtime::Screens::Popups::MigrationGenericPopup;
                 if (auto* migration = SettledTop<MigrationGenericPopup>(tour.Holder))
                     migration->Close();
                 // The chest is passed as a plain pointer. That is enough because the catalogue
                 // keeps it, however long the popup stays open.
                 tour.Holder->Show(ChristmasRewardPopup::ID, GiftChest(), true);
                 return OwnerOf(tour.WaitForTop<ChristmasRewardPopup>());
             }},
            {"NewYearRewardPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::Popups::ChristmasRewardPopup;
                 using Scripts::Runtime::Screens::Popups::NewYearRewardPopup;
                 // Uses the popup's own way back. The New Year popup then opens with the same
                 // chest, so the two differ only in themselves.
                 if (auto* christmas = SettledTop<ChristmasRewardPopup>(tour.Holder))
                     christmas->Back();
                 tour.Holder->Show(NewYearRewardPopup::ID, GiftChest(), true);
                 return OwnerOf(tour.WaitForTop<NewYearRewardPopup>());
             }},
            // Credits of the offer wall, paid as its command pays them.
            {"OfferwallRewardPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::Popups::NewYearRewardPopup;
                 using Scripts::Runtime::Screens::Popups::OfferwallRewardPopup;
                 if (auto* newYear = SettledTop<NewYearRewardPopup>(tour.Holder))
                     newYear->Back();
                 // No data is passed, so what the popup shows is up to the popup itself.
                 tour.Holder->Show(OfferwallRewardPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<OfferwallRewardPopup>());
             }},
            {"CrossPromoRewardPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::Popups::CrossPromoRewardPopup;
                 using Scripts::Runtime::Screens::Popups::OfferwallRewardPopup;
                 if (auto* offerWall = SettledTop<OfferwallRewardPopup>(tour.Holder))
                     offerWall->Claim();
                 // An invented promotion with a reward of 40 gems; the remaining fields keep their
                 // defaults.
                 Scripts::Runtime::Analytics::ZelvanCrossPromoItem item;
                 item.Id = "castle-builders";
                 item.Config.GemsReward = 40;
                 tour.Holder->Show(CrossPromoRewardPopup::ID, std::move(item), true);
                 return OwnerOf(tour.WaitForTop<CrossPromoRewardPopup>());
             }},
            // A fresh profile was never signed in: the notice without an account's progress.
            {"SignInInfoPopup",
             [](Tour& tour)
             {
                 using Scripts::Runtime::Screens::Popups::CrossPromoRewardPopup;
                 using Scripts::Runtime::Screens::Popups::SignInInfoPopup;
                 // Claims the gems on the way out, so the wallet may hold more from here on.
                 if (auto* reward = SettledTop<CrossPromoRewardPopup>(tour.Holder))
                     reward->Claim();
                 tour.Holder->Show(SignInInfoPopup::ID, true);
                 return OwnerOf(tour.WaitForTop<SignInInfoPopup>());
             }},
            // Nothing in the game opens the seasons screens yet: each is shown as its registry row
            // would show it, the hub first.
            {"SeasonsScreen",
             [](Tour& tour) { return ShowSeasonScreen<Scripts::Runtime::Screens::Popups::SeasonsScreen>(tour); }},
            {"BattlePassScreen",
             [](Tour& tour) { return ShowSeasonScreen<Scripts::Runtime::Screens::Popups::BattlePassScreen>(tour); }},
            {"SeasonsMarketScreen",
             [](Tour& tour) { return ShowSeasonScreen<Scripts::Runtime::Screens::Popups::SeasonsMarketScreen>(tour); }},
            {"SeasonsCalendarScreen", [](Tour& tour)
             { return ShowSeasonScreen<Scripts::Runtime::Screens::Popups::SeasonsCalendarScreen>(tour); }},
            // Its tab is never shown: the trophy screen is shown as its class is.
            {"TrophyScreen",
             [](Tour& tour) { return ShowSeasonScreen<Scripts::Runtime::Screens::TrophyScreen>(tour); }},
            // The map once more, shown as the hub's map tab shows it: with its buttons, counters
            // and mini map.
            {"MapScreen",
             [](Tour& tour)
             {
                 auto& services = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator();
                 auto* defaults = services.Get<Scripts::Runtime::Campaing::IDefaultMapService>();
                 auto* maps = services.Get<Scripts::Runtime::Map::IMapService>();
                 // Both services are needed: one names the map to show, the other tells when it is
                 // loaded.
                 if (defaults == nullptr || maps == nullptr)
                     return static_cast<const Engine::SceneObject*>(nullptr);
                 Scripts::Runtime::Screens::MapScreenData data;
                 // The setup comes from a task, which is awaited for up to 30 seconds, because the
                 // screen's data must be complete before it is shown.
                 data.MapSetup = tour.Game.runtime.Await(defaults->GetDefaultMap(), std::chrono::seconds(30));
                 // Makes this visit differ from the first one, which came up without it at the
                 // start: the map is shown with its controls.
                 data.Navigation = true;
                 tour.Holder->Show(MapScreen::ID, std::move(data), true);
                 MapScreen* map = nullptr;
                 // The screen can be on top before its map is ready, so the wait asks for three
                 // things in this order: the screen settled, a map loaded, and that map active.
                 // Each check protects the next from a null pointer. Loading is allowed 60
                 // seconds.
                 tour.Game.runtime.RunUntil(
                     [&]
                     {
                         map = SettledTop<MapScreen>(tour.Holder);
                         return map != nullptr && maps->LoadedMap() != nullptr && maps->LoadedMap()->Active();
                     },
                     std::chrono::seconds(60));
                 // The same 30 frames the common wait adds, repeated here because this step has a
                 // wait of its own.
                 if (map != nullptr)
                     tour.Game.runtime.RunFrames(30);
                 return OwnerOf(map);
             },
             "MapControls"},
        };
        // A reference to the static list, valid until the program ends, so callers can keep
        // pointers to its entries.
        return visits;
    }
} // namespace AppTests
