/*
 * Binds tutorials to command classes over TutorialCommand, which keeps the tutorial id and the
 * back-navigation flag and declares the shared OnExecute. The constructors only pass values up,
 * and no class here overrides OnExecute, so the classes differ in their strings and in the target
 * id that the chest and ship commands keep. Progress is held in TutorialService under the tutorial
 * id, while TypeName names the class; the two strings are separate and do not always correspond.
 */
#pragma once

#include "game/Tutorials/TutorialCommand.h"

#include <utility>

namespace Scripts::Runtime::Tutorials
{
    using CategoryKeys = std::vector<Korvel::HashString>;

    // The tutorials the command lists play, each a command of its own class and tutorial id.

    class MapIntroTutorialCommand final : public TutorialCommand
    {
    public:
        // Has no back-navigation parameter, unlike the other commands here: the flag is fixed to
        // false, so EnableBackNavigationAfterFinish() returns false whoever creates the command.
        MapIntroTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "MapIntro", false)
        {
        }
        // A view of a string literal, which lives as long as the program, so the text stays valid
        // after the command is destroyed.
        std::string_view TypeName() const override { return "MapIntroTutorialCommand"; }
    };

    // Leads the player to open one chest of the map.
    class ChestTutorialCommand : public TutorialCommand
    {
    public:
        // The caller supplies the tutorial id because the subclasses bind their own. chestId and
        // the flag stand side by side and convert into each other silently: passing (true, 7)
        // instead of (7, true) compiles and gives chest 1.
        ChestTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition, std::string tutorialId,
                             int32_t chestId, bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), std::move(tutorialId),
                              enableBackNavigationAfterFinish),
              m_ChestId(chestId)
        {
        }
        // Returned as given: nothing here checks that the map has a chest with this id.
        int32_t ChestId() const { return m_ChestId; }

    private:
        // Set only by the constructor, once the base is built; there is no setter, so a command's
        // chest is chosen when it is created.
        int32_t m_ChestId;
    };

    // Fixes the tutorial id but leaves the chest open: with chestId 7, ChestId() returns 7 and
    // TutorialId() returns "ForceTotOpenFirstChest".
    class ForceToOpenFirstChestTutorialCommand final : public ChestTutorialCommand
    {
    public:
        // The tutorial id is not a parameter, so the order differs from the base constructor:
        // chestId comes straight after condition.
        ForceToOpenFirstChestTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                             int32_t chestId, bool enableBackNavigationAfterFinish)
            : ChestTutorialCommand(priority, std::move(categories), std::move(condition), "ForceTotOpenFirstChest",
                                   chestId, enableBackNavigationAfterFinish)
        {
        }
        // ChestTutorialCommand has no TypeName override of its own, so the chest commands name
        // themselves.
        std::string_view TypeName() const override { return "ForceToOpenFirstChestTutorialCommand"; }
    };

    // Has its own tutorial id, so progress recorded for the first-chest tutorial does not count
    // for this one.
    class ForceToOpenSecondChestTutorialCommand final : public ChestTutorialCommand
    {
    public:
        // The id is not tied to a particular chest: commands built with chestId 3 and chestId 4
        // both report the same tutorial.
        ForceToOpenSecondChestTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                              int32_t chestId, bool enableBackNavigationAfterFinish)
            : ChestTutorialCommand(priority, std::move(categories), std::move(condition), "ForceTotOpenSecondtChest",
                                   chestId, enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "ForceToOpenSecondChestTutorialCommand"; }
    };

    // Takes the hero aboard a ship, or off one, at a harbour of the map.
    class ShipTravelTutorialCommand final : public TutorialCommand
    {
    public:
        // The tutorial id is open here, so one class can serve several tutorials. Keep harbourId
        // before the flag: a bool passed in its place compiles and becomes harbour 0 or 1.
        ShipTravelTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                  std::string tutorialId, int32_t harbourId, bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), std::move(tutorialId),
                              enableBackNavigationAfterFinish),
              m_HarbourId(harbourId)
        {
        }
        // Not checked against the map, so code that looks the harbour up must allow for an id that
        // matches none.
        int32_t HarbourId() const { return m_HarbourId; }
        // The same for every ship tutorial; tell two of them apart by TutorialId().
        std::string_view TypeName() const override { return "ShipTravelTutorialCommand"; }

    private:
        int32_t m_HarbourId;
    };

    // Holds no state of its own; only the id "FirstBattle" and the type name set it apart from the
    // other fixed-id commands.
    class FirstBattleTutorialCommand final : public TutorialCommand
    {
    public:
        // categories and condition are taken by value and then moved on, so a caller passing
        // temporaries pays for no copy of the list, and one passing variables keeps its own.
        FirstBattleTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "FirstBattle",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "FirstBattleTutorialCommand"; }
    };

    class RangedBattleTutorialCommand final : public TutorialCommand
    {
    public:
        // A null condition is handed to TutorialCommand as it is; none of the constructors here
        // tests it.
        RangedBattleTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                    bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "RangedBattle",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "RangedBattleTutorialCommand"; }
    };

    // The id is "ReclaimCastle", not the "CastleFight" of the class name, so progress has to be
    // looked up under "ReclaimCastle".
    class CastleFightTutorialCommand final : public TutorialCommand
    {
    public:
        CastleFightTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "ReclaimCastle",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "CastleFightTutorialCommand"; }
    };

    // Carries the id of the entry tutorial. EntryTutorialCompleted() depends on the record under
    // this id, and completing it unlocks the castle and the navigation.
    class RepairCastleTutorialCommand final : public TutorialCommand
    {
    public:
        // The id is written out here, and the constant RepairCastle in ITutorialManager.h holds
        // the same text. Change both together: the compiler does not notice when they differ.
        RepairCastleTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                    bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "RepairCastle",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "RepairCastleTutorialCommand"; }
    };

    // The id is "NavigateToPortal", without the "Map" of the class name, so it cannot be derived
    // from TypeName().
    class NavigateToMapPortalTutorialCommand final : public TutorialCommand
    {
    public:
        NavigateToMapPortalTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                           bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "NavigateToPortal",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "NavigateToMapPortalTutorialCommand"; }
    };

    // Derives from TutorialCommand directly and keeps no chest id, so a cast to
    // ChestTutorialCommand does not find it. Its id is "ChestSlot", not "UnlockChest".
    class UnlockChestTutorialCommand final : public TutorialCommand
    {
    public:
        UnlockChestTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "ChestSlot",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "UnlockChestTutorialCommand"; }
    };

    // Progress is kept per id, so completing "FirstBattle" or "RangedBattle" leaves "SpellBattle"
    // without a record.
    class SpellBattleTutorialCommand final : public TutorialCommand
    {
    public:
        SpellBattleTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "SpellBattle",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "SpellBattleTutorialCommand"; }
    };

    // Carries no unit or army slot; the constructor takes only what TutorialCommand itself needs.
    class PutUnitInHeroArmyTutorialCommand final : public TutorialCommand
    {
    public:
        PutUnitInHeroArmyTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                         bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "PutUnitInHeroArmy",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "PutUnitInHeroArmyTutorialCommand"; }
    };

    class UpgradeUnitCardTutorialCommand final : public TutorialCommand
    {
    public:
        // The literal is turned into a std::string for the base, so the command owns its id text.
        UpgradeUnitCardTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                       bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "UpgradeUnitCard",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "UpgradeUnitCardTutorialCommand"; }
    };

    // Final, like the other commands with a fixed id: a variant with another id has to derive from
    // TutorialCommand instead.
    class LevelUpHeroTutorialCommand final : public TutorialCommand
    {
    public:
        LevelUpHeroTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "LevelUpHero",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "LevelUpHeroTutorialCommand"; }
    };

    class FirstDungeonTutorialCommand final : public TutorialCommand
    {
    public:
        // The flag has no default, so whoever creates the command must choose; true here makes
        // EnableBackNavigationAfterFinish() return true.
        FirstDungeonTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                    bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "FirstDungeon",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "FirstDungeonTutorialCommand"; }
    };

    // "HeroRankUp" and "HeroAbilityRankUp" are separate keys, so completing one says nothing about
    // the other.
    class HeroRankUpTutorialCommand final : public TutorialCommand
    {
    public:
        HeroRankUpTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                  bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "HeroRankUp",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "HeroRankUpTutorialCommand"; }
    };

    // Differs from HeroRankUpTutorialCommand only in its two strings. When copying a class to add
    // a tutorial, change both: a repeated id would make two tutorials share one progress record.
    class HeroAbilityRankUpTutorialCommand final : public TutorialCommand
    {
    public:
        HeroAbilityRankUpTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                         bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "HeroAbilityRankUp",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "HeroAbilityRankUpTutorialCommand"; }
    };

    // Nothing in the class places it before or after AdventureShopTutorialCommand; only the
    // priority and condition its creator passes can tell them apart in order.
    class AdventureMenuTutorialCommand final : public TutorialCommand
    {
    public:
        AdventureMenuTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                     bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "AdventureMenu",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "AdventureMenuTutorialCommand"; }
    };

    class AdventureShopTutorialCommand final : public TutorialCommand
    {
    public:
        AdventureShopTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                     bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "AdventureShop",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "AdventureShopTutorialCommand"; }
    };

    // Every object of this class reports the same id, so creating two gives two commands for one
    // progress record, not two tutorials.
    class CompetitionsTutorialCommand final : public TutorialCommand
    {
    public:
        CompetitionsTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                    bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "Competitions",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "CompetitionsTutorialCommand"; }
    };

    // Keep the id's exact spelling wherever progress is looked up: TutorialService keeps it in a
    // std::map keyed by std::string, which matches letter by letter.
    class ShowCampaingInfoTutorialCommand final : public TutorialCommand
    {
    public:
        ShowCampaingInfoTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                        bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "ShowCampaingInfo",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "ShowCampaingInfoTutorialCommand"; }
    };

    // The suffix is part of the id: "NewCampaingIntro" alone matches neither this command nor the
    // _InMap one.
    class NewCampaingIntro_GoToMapTutorialCommand final : public TutorialCommand
    {
    public:
        NewCampaingIntro_GoToMapTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                                bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "NewCampaingIntro_GoToMap",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "NewCampaingIntro_GoToMapTutorialCommand"; }
    };

    // Has its own record, so code that needs both this tutorial and "NewCampaingIntro_GoToMap"
    // done must check both ids.
    class NewCampaingIntro_InMapTutorialCommand final : public TutorialCommand
    {
    public:
        NewCampaingIntro_InMapTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                              bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "NewCampaingIntro_InMap",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "NewCampaingIntro_InMapTutorialCommand"; }
    };

    // A test for the prefix "NewCampaingIntro" does not catch this id; it has to be named in full.
    class NewCampaignPantheonIntro_InMapTutorialCommand final : public TutorialCommand
    {
    public:
        NewCampaignPantheonIntro_InMapTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                                      bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "NewCampaignPantheonIntro_InMap",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "NewCampaignPantheonIntro_InMapTutorialCommand"; }
    };

    // Keeps no target id, unlike the chest and ship commands, so it adds nothing to read beyond
    // what TutorialCommand offers.
    class PickYggdrasilRootTutorialCommand final : public TutorialCommand
    {
    public:
        PickYggdrasilRootTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                         bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "PickYggdrasilRoot",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "PickYggdrasilRootTutorialCommand"; }
    };

    class UnlockMapUnitTutorialCommand final : public TutorialCommand
    {
    public:
        // As in the other constructors, categories and condition are empty once the base is built,
        // so code added to this body could not read them from the parameters.
        UnlockMapUnitTutorialCommand(int32_t priority, CategoryKeys categories, ConditionPtr condition,
                                     bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), "UnlockMapUnit",
                              enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "UnlockMapUnitTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Tutorials
