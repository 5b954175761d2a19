/*
 * Builds the list of tutorial commands, each with the categories it is registered under, the
 * condition for starting and the condition for being disposed of. Small helpers in the unnamed
 * namespace make the conditions, and Tutorial<T> constructs a command and attaches its dispose
 * condition. Progress is chained through string keys: one entry's start condition asks for Done of
 * another's key, so the spelling has to agree wherever a key appears. BuildTutorialCommands adds
 * the campaign entries part way through by calling AppendCampaignTutorials.
 */
#include "game/Commands/TutorialCommands/TutorialCommandList.h"

#include "ConditionBuilders.h"

#include "framework/Commands/Conditions/ConditionOperation.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/Commands/TutorialCommands/AdventureMenuTutorialCommand.h"
#include "game/Commands/TutorialCommands/AdventureShopTutorialCommand.h"
#include "game/Commands/TutorialCommands/CastleFightTutorialCommand.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/Commands/TutorialCommands/CompetitionsTutorialCommand.h"
#include "game/Commands/TutorialCommands/FirstBattleTutorialCommand.h"
#include "game/Commands/TutorialCommands/FirstDungeonTutorialCommand.h"
#include "game/Commands/TutorialCommands/ForceToOpenFirstChestTutorialCommand.h"
#include "game/Commands/TutorialCommands/ForceToOpenSecondChestTutorialCommand.h"
#include "game/Commands/TutorialCommands/HeroAbilityRankUpTutorialCommand.h"
#include "game/Commands/TutorialCommands/HeroRankUpTutorialCommand.h"
#include "game/Commands/TutorialCommands/LevelUpHeroTutorialCommand.h"
#include "game/Commands/TutorialCommands/MapIntroTutorialCommand.h"
#include "game/Commands/TutorialCommands/NavigateToMapPortalTutorialCommand.h"
#include "game/Commands/TutorialCommands/NewCampaignPantheonIntro_InMapTutorialCommand.h"
#include "game/Commands/TutorialCommands/NewCampaingIntro_GoToMapTutorialCommand.h"
#include "game/Commands/TutorialCommands/NewCampaingIntro_InMapTutorialCommand.h"
#include "game/Commands/TutorialCommands/PickYggdrasilRootTutorialCommand.h"
#include "game/Commands/TutorialCommands/PutUnitInHeroArmyTutorialCommand.h"
#include "game/Commands/TutorialCommands/RangedBattleTutorialCommand.h"
#include "game/Commands/TutorialCommands/RepairCastleTutorialCommand.h"
#include "game/Commands/TutorialCommands/ShipTravelTutorialCommand.h"
#include "game/Commands/TutorialCommands/ShowCampaingInfoTutorialCommand.h"
#include "game/Commands/TutorialCommands/SpellBattleTutorialCommand.h"
#include "game/Commands/TutorialCommands/UnlockChestTutorialCommand.h"
#include "game/Commands/TutorialCommands/UnlockMapUnitTutorialCommand.h"
#include "game/Commands/TutorialCommands/UpgradeUnitCardTutorialCommand.h"
#include "game/GameConditions/AppWasUpdated.h"
#include "game/GameConditions/ArmyConditions.h"
#include "game/GameConditions/BattleProgressConditions.h"
#include "game/GameConditions/ConditionTopScreenView.h"
#include "game/GameConditions/GameModeConditions.h"
#include "game/GameConditions/HaveUnitToUpgrade.h"
#include "game/GameConditions/MapConditions.h"
#include "game/GameConditions/TutorialConditions.h"
#include "game/GameConditions/WalletConditions.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/Map/MapScreen.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/SpellKinds/AttackSpell.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/UI/CombatScreen/CombatScreen.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitType.h"

#include <string>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using Korvel::Framework::Commands::Command;
    using Korvel::Framework::Conditions::ConditionCompare;
    using namespace Conditions;
    using namespace Tutorials;
    using C = CommandCategories;
    using namespace ConditionBuilders;

    namespace
    {
        std::vector<Korvel::HashString> Keys(const std::vector<CommandCategories>& categories)
        {
            return TutorialCommands::CategoryKeys(categories);
        }

        // Every entry lists this in its start condition, so that two tutorials whose other
        // conditions hold at the same moment do not run over each other.
        ConditionPtr Free()
        {
            return std::make_shared<IsTutorialRunning>(false);
        }
        // The key is compared as text and nothing here checks that it exists, so a mistyped one
        // compiles and just names a different tutorial.
        ConditionPtr Done(std::string tutorial)
        {
            return std::make_shared<TutorialCompletedCondition>(std::move(tutorial), true);
        }
        ConditionPtr NotDone(std::string tutorial)
        {
            return std::make_shared<TutorialCompletedCondition>(std::move(tutorial), false);
        }
        ConditionPtr Gone(int32_t map, int32_t object)
        {
            return std::make_shared<MapObjectExhaustedCondition>(map, object, true, false);
        }
        // The opposite of Gone for the same map and object. Pairing the two on one object gives
        // entries that cannot both be ready, as with object 1001 of map 1 in the castle entries.
        ConditionPtr There(int32_t map, int32_t object)
        {
            return std::make_shared<MapObjectExhaustedCondition>(map, object, false, false);
        }
        // Differs from Gone only in the last flag. The campaign entries use this form, while the
        // entries for map 1 use Gone and There.
        ConditionPtr GoneHere(int32_t map, int32_t object)
        {
            return std::make_shared<MapObjectExhaustedCondition>(map, object, true, true);
        }
        ConditionPtr Arena(ConditionCompare compare, int32_t arena)
        {
            return std::make_shared<ArenaReached>(compare, arena);
        }
        // Too far on for the army tutorials to teach anything.
        ConditionPtr PastTheArmyTutorials(std::string tutorial)
        {
            // One of the three is enough. A player at arena 2 meets it without having finished the
            // tutorial, since GREAT_EQUALS includes 2; at arena 1 it takes the key or the map
            // rank.
            return Any({Done(std::move(tutorial)), Arena(ConditionCompare::GREAT_EQUALS, 2),
                        std::make_shared<MapRankReached>(2, false)});
        }

        using Hub = Screens::BattleScreen;
        using Map = Screens::MapScreen;
        using Cards = Screens::CardManagmentScreen;
        using Combat = ::Scripts::UI::CombatScreen::CombatScreen;

        bool RangedUnit(const Units::CardUnitStack& stack)
        {
            // A stack without a template or a unit type counts as not ranged, so the predicate can
            // be run over a whole army without a check by the caller.
            const auto unit = stack.UnitTemplate();
            return unit != nullptr && unit->UnitType() != nullptr && unit->UnitType()->Ranged;
        }

        bool IsAttackSpell(const Spells::DynamicHeroSpell& spell)
        {
            // The cast tests the runtime type, so spells of classes derived from AttackSpell count
            // as well.
            return spell.Spell != nullptr && dynamic_cast<const Spells::AttackSpell*>(spell.Spell.get()) != nullptr;
        }

        bool StatsToSpend(const ::Scripts::Cards::CardsPlayerHero* hero)
        {
            // A missing hero gives false, as in the other hero predicates here, so the tutorial
            // just does not start.
            return hero != nullptr && hero->StatsToDistribute() > 0;
        }

        bool CanRankUp(const ::Scripts::Cards::CardsPlayerHero* hero)
        {
            return hero != nullptr && hero->IsUpgradable();
        }

        bool AboveStartRank(const ::Scripts::Cards::CardsPlayerHero* hero)
        {
            // True once the hero has gained at least one rank: starting at 2 and now at 3 passes,
            // still at 2 does not. It serves as a dispose test, unlike the other hero predicates,
            // which are start tests.
            return hero != nullptr && hero->Hero() != nullptr && hero->Hero()->StartingRank < hero->Rank();
        }

        bool SecondAbilityReady(const ::Scripts::Cards::CardsPlayerHero* hero)
        {
            // The second ability sits at index 1, so a hero with one ability or none is turned
            // away before the index is used.
            if (hero == nullptr || hero->Abilities.size() < 2)
                return false;
            const auto& ability = hero->Abilities[1];
            // Levels 0 to 4 go on to the rank test; level 5 and above have nothing left for this
            // tutorial to show.
            if (!ability.Unlocked || ability.AbilityLevel > 4 || ability.Settings == nullptr)
                return false;
            const auto& levels = ability.Settings->AbilityLevels;
            // The entry of the level to be reached is checked, not that of the current one. At
            // ability level 2, next is 3, so the table needs at least four entries and the hero's
            // rank must be no lower than levels[3].UnlockRank.
            const size_t next = static_cast<size_t>(ability.AbilityLevel) + 1;
            // The sign test is needed because a level of -1 becomes the largest size_t in the cast
            // and wraps to 0 when 1 is added, which would pass the size test. The size test in
            // turn has to come before the indexing.
            return ability.AbilityLevel >= 0 && next < levels.size() && hero->Rank() >= levels[next].UnlockRank;
        }

        // The dispose condition comes first and the rest is forwarded to the constructor of T, so
        // the arguments after it must follow that constructor's order. The result is held as a
        // Command, which T therefore has to derive from.
        template <typename T, typename... Args> std::shared_ptr<Command> Tutorial(ConditionPtr dispose, Args&&... args)
        {
            auto command = std::make_shared<T>(std::forward<Args>(args)...);
            command->WithDisposeCondition(std::move(dispose));
            return command;
        }

        // The pointer to member picks which campaign reference of the maps folder to read, so one
        // function serves all three campaigns. It returns -1 when the maps settings are absent or
        // of another type, and also when the reference leads to no settings.
        int32_t CampaignId(const Settings::CampaignSettingsID Settings::MapsSettingsFolder::*campaign)
        {
            const auto* maps =
                dynamic_cast<const Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings());
            if (maps == nullptr)
                return -1;
            // The folder is reached through a const pointer, while GetSettings is called on a
            // non-const reference; the cast bridges the two.
            auto* settings = const_cast<Settings::CampaignSettingsID&>(maps->*campaign).GetSettings();
            return settings != nullptr ? settings->Id : -1;
        }
    } // namespace

    // All commands are constructed right here, not when they first run. UnlockChestTutorialCommand
    // looks up its definition in its constructor, so the tutorial settings have to be available by
    // now; if the lookup throws, no list is returned.
    std::vector<std::shared_ptr<Command>> BuildTutorialCommands()
    {
        std::vector<std::shared_ptr<Command>> list;
        // This entry has no NotDone in its start condition, unlike the others. Only its dispose
        // condition refers to its own completion.
        list.push_back(
            Tutorial<MapIntroTutorialCommand>(Done("MapIntro"), 1099, Keys({C::ApplicationStarted}), All({Free()})));
        list.push_back(Tutorial<FirstBattleTutorialCommand>(Done("FirstBattle"), 99, Keys({C::BattleStarted}),
                                                            All({Free(), NotDone("FirstBattle"), Top<Combat>()}),
                                                            false));
        // The key is spelled the same way in the second chest and both castle entries, which wait
        // for it. Changing it here alone would leave them waiting for a key that this entry no
        // longer names.
        list.push_back(Tutorial<ForceToOpenFirstChestTutorialCommand>(
            Done("ForceTotOpenFirstChest"), 99, Keys({C::EnterMapScreen, C::MapObjectExhausted}),
            All({Free(), NotDone("ForceTotOpenFirstChest"), Done("FirstBattle"), Gone(1, 1), Top<Map>()}), 100051,
            false));
        // Waits for the first chest's key as well as for its own map object, so the two chest
        // tutorials come in a fixed order even if object 3 is used up early.
        list.push_back(Tutorial<ForceToOpenSecondChestTutorialCommand>(
            Done("ForceTotOpenSecondtChest"), 99, Keys({C::EnterMapScreen, C::MapObjectExhausted}),
            All({Free(), NotDone("ForceTotOpenSecondtChest"), Done("FirstBattle"), Done("ForceTotOpenFirstChest"),
                 Gone(1, 3), Top<Map>()}),
            100052, false));
        // Shares the BattleStarted category with the spell tutorial, and one battle can satisfy
        // both. Free() keeps the second from starting while the first is running.
        list.push_back(Tutorial<RangedBattleTutorialCommand>(
            Done("RangedBattle"), 99, Keys({C::BattleStarted}),
            All({Free(), Done("FirstBattle"), NotDone("RangedBattle"),
                 std::make_shared<HaveUnitInCurrentHeroArmyPredicateCondition>(RangedUnit), Top<Combat>()}),
            false));
        // Needs object 1001 of map 1 still there, while RepairCastle needs it gone. Using up that
        // object is therefore what moves the player from this tutorial to the next.
        list.push_back(Tutorial<CastleFightTutorialCommand>(
            Done("ReclaimCastle"), 99, Keys({C::EnterMapScreen, C::MapTriggerEntered}),
            All({Free(), NotDone("ReclaimCastle"), Done("FirstBattle"), Done("ForceTotOpenFirstChest"),
                 Done("ForceTotOpenSecondtChest"), Done("RangedBattle"), Gone(1, 6), Gone(1, 150), There(1, 1001),
                 Top<Map>()}),
            false));
        // Depends on the state of the map objects and not on Done("ReclaimCastle"), so a player
        // who got past object 1001 without completing that tutorial can still get this one.
        list.push_back(Tutorial<RepairCastleTutorialCommand>(
            Done("RepairCastle"), 99, Keys({C::EnterMapScreen, C::MapObjectExhausted}),
            All({Free(), NotDone("RepairCastle"), Done("ForceTotOpenFirstChest"), Gone(1, 1001), Gone(1, 6),
                 Gone(1, 150), There(1, 8), Top<Map>()}),
            true));
        // Continues the chain on map 1: RepairCastle needs object 8 still there, and this entry
        // needs it gone and the repair tutorial done. Much of what follows waits for RepairCastle
        // too.
        list.push_back(Tutorial<NavigateToMapPortalTutorialCommand>(
            Done("NavigateToPortal"), 99, Keys({C::EnterMapScreen, C::MapTriggerEntered}),
            All({Free(), NotDone("NavigateToPortal"), Done("RepairCastle"), There(1, 10), Gone(1, 8), Gone(1, 151),
                 Top<Map>()}),
            true));
        // The closing true reaches TutorialCommand, whose finish hook then turns the back action
        // on again. With false, as in the first battle and chest entries, the argument asks for it
        // to stay off.
        list.push_back(Tutorial<UnlockChestTutorialCommand>(
            Done("ChestSlot"), 99, Keys({C::EnterMainScreen}),
            All({Free(), std::make_shared<HaveChestInSlot>(), NotDone("ChestSlot"), Done("RepairCastle"), Top<Hub>()}),
            true));
        list.push_back(Tutorial<SpellBattleTutorialCommand>(
            Done("SpellBattle"), 99, Keys({C::BattleStarted}),
            All({Free(), Done("FirstBattle"), NotDone("SpellBattle"),
                 std::make_shared<HaveCastableSpellPredicateCondition>(IsAttackSpell), Top<Combat>()}),
            true));
        // The predicate accepts any stack, so every free unit will do as long as the condition
        // finds a slot for it. The dispose condition is wider than the key alone, because players
        // who are further on no longer need the lesson.
        list.push_back(Tutorial<PutUnitInHeroArmyTutorialCommand>(
            PastTheArmyTutorials("PutUnitInHeroArmy"), 99,
            Keys({C::EnterMainScreen, C::EnterMapScreen, C::EnterCardScreen}),
            All({Free(), NotDone("PutUnitInHeroArmy"), Done("RepairCastle"),
                 std::make_shared<HaveFreeUnitAndSlotPredicateCondition>([](const Units::CardUnitStack&)
                                                                         { return true; }),
                 Top<Hub, Map, Cards>()}),
            true));
        // Asks for RangedBattle and FirstBattle besides the repair, but not for PutUnitInHeroArmy,
        // so the two army tutorials can come in either order.
        list.push_back(Tutorial<UpgradeUnitCardTutorialCommand>(
            PastTheArmyTutorials("UpgradeUnitCard"), 99,
            Keys({C::EnterMainScreen, C::EnterMapScreen, C::EnterCardScreen, C::AfterEnterMainScreen}),
            All({Free(), NotDone("UpgradeUnitCard"), Done("FirstBattle"), Done("RepairCastle"), Done("RangedBattle"),
                 std::make_shared<HaveUnitToUpgrade>(), Top<Hub, Map, Cards>()}),
            true));
        // Comes after PutUnitInHeroArmy, and only while the hero has stat points left to
        // distribute; with 0 points the predicate fails and the tutorial waits.
        list.push_back(Tutorial<LevelUpHeroTutorialCommand>(
            Done("LevelUpHero"), 99, Keys({C::EnterMainScreen, C::EnterMapScreen, C::EnterCardScreen}),
            All({Free(), NotDone("LevelUpHero"), Done("RepairCastle"), Done("PutUnitInHeroArmy"),
                 std::make_shared<PlayerHeroPredicateCondition>(StatsToSpend, false), Top<Cards>()}),
            true));
        list.push_back(
            Tutorial<FirstDungeonTutorialCommand>(Done("FirstDungeon"), 99, Keys({C::DungeonDiscovered}),
                                                  All({Free(), NotDone("FirstDungeon"), Done("RepairCastle"),
                                                       std::make_shared<HaveDungeonAccessible>(0), Top<Map>()}),
                                                  true));
        // The campaign entries go in at this point, so in the finished list they stand after
        // FirstDungeon and before HeroRankUp.
        AppendCampaignTutorials(list);
        // A hero already above the starting rank shows that the player knows how to rank up, so
        // that disposes of the tutorial just as completing it does.
        list.push_back(Tutorial<HeroRankUpTutorialCommand>(
            Any({Done("HeroRankUp"), std::make_shared<PlayerHeroPredicateCondition>(AboveStartRank, true)}), 99,
            Keys({C::EnterMainScreen}),
            All({Free(), Done("RepairCastle"), NotDone("HeroRankUp"), Done("PutUnitInHeroArmy"), Done("LevelUpHero"),
                 std::make_shared<PlayerHeroPredicateCondition>(CanRankUp, false)}),
            true));
        // Last link of the hero chain: army, level-up and rank-up all have to be done. Arena 4 is
        // enough here because the comparison is GREAT_EQUALS.
        list.push_back(Tutorial<HeroAbilityRankUpTutorialCommand>(
            Done("HeroAbilityRankUp"), 99, Keys({C::EnterMainScreen}),
            All({Free(), Done("RepairCastle"), Done("HeroRankUp"), Done("PutUnitInHeroArmy"), Done("LevelUpHero"),
                 NotDone("HeroAbilityRankUp"), Arena(ConditionCompare::GREAT_EQUALS, 4),
                 std::make_shared<PlayerHeroPredicateCondition>(SecondAbilityReady, false)}),
            true));
        // Asks for no adventure in progress, while the shop entry asks for one and for this key to
        // be done. The two can therefore never be ready together, and the menu always comes first.
        list.push_back(Tutorial<AdventureMenuTutorialCommand>(
            Done("AdventureMenu"), 99, Keys({C::EnterMainScreen}),
            All({Free(), NotDone("AdventureMenu"), std::make_shared<AdventureUnlockedCondition>(),
                 std::make_shared<AdventureInProgressCondition>(false), Top<Hub>()}),
            true));
        list.push_back(Tutorial<AdventureShopTutorialCommand>(
            Done("AdventureShop"), 99, Keys({C::AfterEnterMapScreen}),
            All({Free(), NotDone("AdventureShop"), Done("AdventureMenu"),
                 std::make_shared<AdventureUnlockedCondition>(), std::make_shared<AdventureInProgressCondition>(true),
                 std::make_shared<AdventureMapOpenedCondition>()}),
            true));
        list.push_back(Tutorial<CompetitionsTutorialCommand>(
            Done("Competitions"), 99, Keys({C::EnterMainScreen}),
            All({Free(), Top<Hub>(), std::make_shared<CompetitionsActiveCondition>(), NotDone("Competitions")}), true));
        return list;
    }

    void AppendCampaignTutorials(std::vector<std::shared_ptr<Command>>& commands)
    {
        // The ids are read once, while the list is being built, and stored in the conditions. The
        // maps settings must be loaded before that, or the conditions keep -1 even if the settings
        // arrive later.
        const int32_t main = CampaignId(&Settings::MapsSettingsFolder::Main);
        const int32_t rudoridad = CampaignId(&Settings::MapsSettingsFolder::Rudoridad);
        const int32_t pantheon = CampaignId(&Settings::MapsSettingsFolder::Pantheon);
        auto inCampaign = [](int32_t id) { return std::make_shared<IsCurrentMapCampaign>(id); };
        auto unlocked = [](int32_t id) { return std::make_shared<CampaignUnlocked>(id); };

        commands.push_back(Tutorial<ShowCampaingInfoTutorialCommand>(
            Done("ShowCampaingInfo"), 99, Keys({C::MapObjectExhausted}),
            All({Free(), NotDone("ShowCampaingInfo"), inCampaign(rudoridad), GoneHere(8, 997)}), true));
        // Shares its key with the next entry, so completing either one disposes of both. This one
        // also asks for AppWasUpdated and an arena above 4: arena 5 passes and arena 4 does not,
        // as GREAT excludes the bound.
        commands.push_back(Tutorial<NewCampaingIntro_GoToMapTutorialCommand>(
            Done("NewCampaingIntro_GoToMap"), 99, Keys({C::EnterMainScreen}),
            All({Free(), NotDone("NewCampaingIntro_GoToMap"), Top<Hub>(), unlocked(rudoridad),
                 All({std::make_shared<AppWasUpdated>(251, ConditionCompare::LESS_EQUALS)}),
                 Arena(ConditionCompare::GREAT, 4)}),
            true));
        commands.push_back(Tutorial<NewCampaingIntro_GoToMapTutorialCommand>(
            Done("NewCampaingIntro_GoToMap"), 99, Keys({C::EnterMainScreen}),
            All({Free(), NotDone("NewCampaingIntro_GoToMap"), unlocked(rudoridad), Top<Hub>()}), true));
        // Starts on a map of the main campaign and is disposed of once the current map belongs to
        // rudoridad, since an invitation to go there is then pointless.
        commands.push_back(Tutorial<NewCampaingIntro_InMapTutorialCommand>(
            Any({Done("NewCampaingIntro_InMap"), inCampaign(rudoridad)}), 94, Keys({C::EnterMapScreen}),
            All({Free(), NotDone("NewCampaingIntro_InMap"), Top<Map>(), unlocked(rudoridad), inCampaign(main),
                 Done("NewCampaingIntro_GoToMap")}),
            true));
        // Same pattern one campaign further on: it starts in rudoridad and is disposed of in
        // pantheon. It waits for the same GoToMap key as the entry above and not for a separate
        // one.
        commands.push_back(Tutorial<NewCampaignPantheonIntro_InMapTutorialCommand>(
            Any({Done("NewCampaignPantheonIntro_InMap"), inCampaign(pantheon)}), 94, Keys({C::EnterMapScreen}),
            All({Free(), NotDone("NewCampaignPantheonIntro_InMap"), Top<Map>(), unlocked(pantheon),
                 inCampaign(rudoridad), Done("NewCampaingIntro_GoToMap")}),
            true));
        commands.push_back(Tutorial<PickYggdrasilRootTutorialCommand>(
            Done("PickYggdrasilRoot"), 94, Keys({C::MapObjectExhausted}),
            All({Free(), NotDone("PickYggdrasilRoot"), GoneHere(8, 12022)})));
        commands.push_back(
            Tutorial<UnlockMapUnitTutorialCommand>(Done("UnlockMapUnit"), 94, Keys({C::MapObjectExhausted}),
                                                   All({Free(), NotDone("UnlockMapUnit"), GoneHere(10, 150)}), true));
        // One class serves both ship tutorials, told apart by the key and the harbour id passed
        // in. The key appears three times in each entry, for disposing, for the command and for
        // starting, and all three have to agree.
        commands.push_back(Tutorial<ShipTravelTutorialCommand>(
            Done("ShipTutorial_Embark"), 94, "ShipTutorial_Embark", ShipTravelTutorialCommand::HarbourEntryId,
            Keys({C::MapObjectExhausted}),
            All({Free(), NotDone("ShipTutorial_Embark"), Top<Map>(),
                 GoneHere(ShipTravelTutorialCommand::MapId, ShipTravelTutorialCommand::HarbourEntryVissibleTriggerId)}),
            true));
        // Does not wait for the Embark key, so leaving the ship can be taught even if boarding it
        // was not.
        commands.push_back(Tutorial<ShipTravelTutorialCommand>(
            Done("ShipTutorial_Disembark"), 99, "ShipTutorial_Disembark", ShipTravelTutorialCommand::HarbourExitId,
            Keys({C::MapObjectExhausted}),
            All({Free(), NotDone("ShipTutorial_Disembark"), Top<Map>(),
                 GoneHere(ShipTravelTutorialCommand::MapId, ShipTravelTutorialCommand::HarbourExitVissibleTriggerId)}),
            true));
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
