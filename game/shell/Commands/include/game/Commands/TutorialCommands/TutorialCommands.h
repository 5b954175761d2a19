/*
 * Gives every tutorial in the command lists a command class, with its id, back-key flag and, where
 * needed, a chest or harbour id, while its steps are not there yet. The concrete classes only pass
 * constructor arguments down and name themselves; what happens on a run is decided in
 * PendingTutorialCommand. Two names are in play: TutorialId() is the key into the tutorial
 * settings and the tutorial service, TypeName() names the class, and several classes use words in
 * one that the other lacks. The priority, categories and condition go on to the base unchanged, so
 * when a tutorial runs is up to the code that builds the list.
 */
#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include <string>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using CategoryList = std::vector<Korvel::HashString>;

    // A tutorial whose steps come with the tutorial itself: until then its run logs the tutorial
    // it would play and finishes, leaving the back key and the saved progress alone (a real run
    // without steps would mark the tutorial completed).
    class PendingTutorialCommand : public TutorialCommand
    {
    public:
        // The id comes in as a value because the base constructor cannot ask for it: while the
        // base is being built, a virtual call to TutorialId() does not reach this class, and
        // m_TutorialId is set only afterwards.
        PendingTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                               std::string tutorialId, bool enableBackNavigationAfterFinish)
            : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish),
              m_TutorialId(std::move(tutorialId))
        {
        }

        // Returns a copy, so the caller may keep it longer than the command. The command's display
        // name is built on it: with the id "ReclaimCastle", CmdName() gives "ReclaimCastle
        // Tutorial".
        std::string TutorialId() const override { return m_TutorialId; }
        // The reference points into the command and is good only as long as the command lives. The
        // list behind it is empty, so a caller must not reach for a first step.
        const StepList& TutorialSteps() const override { return m_Steps; }

    protected:
        // The whole execution is replaced here and not just ProcessTutorial(), because the base's
        // run also turns the back key off before the steps and sets it by the flag after them. A
        // subclass that calls the base's version instead would bring those effects back.
        Engine::Task<> OnExecuteAsync() override;
        // Has to exist because the base leaves it pure virtual, and without it none of the classes
        // below could be created. The co_return turns the empty body into a coroutine; a plain
        // function would have to build and return a Task itself.
        Engine::Task<> ProcessTutorial() override { co_return; }

    private:
        // Set once in the constructor and never changed, so lookups by id stay stable for the life
        // of the command.
        std::string m_TutorialId;
        // Stays empty: it is private and nothing in this class fills it, so a subclass cannot add
        // steps to it. A tutorial that gets real steps derives from TutorialCommand or
        // MapTutorialCommand and keeps a list of its own.
        StepList m_Steps;
    };

    // The tutorials the command lists play, each a command of its own class and tutorial id.

    class MapIntroTutorialCommand final : public PendingTutorialCommand
    {
    public:
        // Fixes the back-key flag to false, where the other concrete classes here take it from the
        // caller. EnableBackNavigationAfterFinish() therefore answers false for this tutorial
        // however it is registered.
        MapIntroTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "MapIntro", false)
        {
        }
        // The view points at a string literal, which lives as long as the program, so it can
        // outlast the command. The text is written by hand and does not follow a renamed class.
        std::string_view TypeName() const override { return "MapIntroTutorialCommand"; }
    };

    // Leads the player to open one chest of the map.
    class ChestTutorialCommand : public PendingTutorialCommand
    {
    public:
        // The chest id and the back-key flag stand side by side and convert into each other, so
        // swapped arguments still compile. Passing true and then 5 would give chest id 1 and a
        // flag of true.
        ChestTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition, std::string tutorialId,
                             int32_t chestId, bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), std::move(tutorialId),
                                     enableBackNavigationAfterFinish),
              m_ChestId(chestId)
        {
        }
        // The base class knows nothing of the chest; the id is only kept here for whoever asks the
        // command. It is not checked, so a wrong id is not noticed when the command is built.
        int32_t ChestId() const { return m_ChestId; }

    private:
        int32_t m_ChestId;
    };

    // The id passed down, "ForceTotOpenFirstChest", is not the class name without its suffix.
    // Anything that looks the tutorial up has to use TutorialId() and not derive the key from
    // TypeName().
    class ForceToOpenFirstChestTutorialCommand final : public ChestTutorialCommand
    {
    public:
        // The chest is the caller's choice although the tutorial id is fixed: two commands of this
        // class with different chests would still count as the same tutorial.
        ForceToOpenFirstChestTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                             int32_t chestId, bool enableBackNavigationAfterFinish)
            : ChestTutorialCommand(priority, std::move(categories), std::move(condition), "ForceTotOpenFirstChest",
                                   chestId, enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "ForceToOpenFirstChestTutorialCommand"; }
    };

    // A class of its own beside the first chest's, because the id differs and the two tutorials
    // are tracked apart. Its id is "ForceTotOpenSecondtChest" and has to match the settings letter
    // for letter.
    class ForceToOpenSecondChestTutorialCommand final : public ChestTutorialCommand
    {
    public:
        ForceToOpenSecondChestTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                              int32_t chestId, bool enableBackNavigationAfterFinish)
            : ChestTutorialCommand(priority, std::move(categories), std::move(condition), "ForceTotOpenSecondtChest",
                                   chestId, enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "ForceToOpenSecondChestTutorialCommand"; }
    };

    // Takes the hero aboard a ship, or off one, at a harbour of the map.
    class ShipTravelTutorialCommand final : public PendingTutorialCommand
    {
    public:
        // The caller supplies the tutorial id here, unlike in the classes with a literal id, so
        // one class serves several harbour tutorials. Each command needs its own id; two that
        // share one would share their progress as well, whatever their harbours are.
        ShipTravelTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                  std::string tutorialId, int32_t harbourId, bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), std::move(tutorialId),
                                     enableBackNavigationAfterFinish),
              m_HarbourId(harbourId)
        {
        }
        // Only the harbour's number is kept; whether the hero boards or leaves a ship there is not
        // stored and cannot be asked of the command.
        int32_t HarbourId() const { return m_HarbourId; }
        // The same for every harbour tutorial, so it cannot tell two of them apart; TutorialId()
        // or CmdName() can.
        std::string_view TypeName() const override { return "ShipTravelTutorialCommand"; }

    private:
        int32_t m_HarbourId;
    };

    // The plain pattern the rest of the classes follow: a literal id, here "FirstBattle", with all
    // else left to the caller. A new tutorial of this kind needs its own id literal and its own
    // TypeName().
    class FirstBattleTutorialCommand final : public PendingTutorialCommand
    {
    public:
        FirstBattleTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "FirstBattle",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "FirstBattleTutorialCommand"; }
    };

    // Has an id apart from "FirstBattle", so finishing one battle tutorial says nothing about the
    // other.
    class RangedBattleTutorialCommand final : public PendingTutorialCommand
    {
    public:
        RangedBattleTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                    bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "RangedBattle",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "RangedBattleTutorialCommand"; }
    };

    // The id is "ReclaimCastle", not a form of "CastleFight". A search of the settings for the
    // class name finds nothing, and CmdName() reads "ReclaimCastle Tutorial" while TypeName()
    // reads "CastleFightTutorialCommand".
    class CastleFightTutorialCommand final : public PendingTutorialCommand
    {
    public:
        CastleFightTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "ReclaimCastle",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "CastleFightTutorialCommand"; }
    };

    // Its id "RepairCastle" is close to the "ReclaimCastle" of CastleFightTutorialCommand; they
    // are two separate tutorials, so take care not to mix the keys in a condition.
    class RepairCastleTutorialCommand final : public PendingTutorialCommand
    {
    public:
        RepairCastleTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                    bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "RepairCastle",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "RepairCastleTutorialCommand"; }
    };

    // The id is "NavigateToPortal", without the "Map" that the class name has.
    class NavigateToMapPortalTutorialCommand final : public PendingTutorialCommand
    {
    public:
        NavigateToMapPortalTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                           bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "NavigateToPortal",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "NavigateToMapPortalTutorialCommand"; }
    };

    // The id "ChestSlot" shares only one word with the class name. It also differs from the two
    // chest tutorials above, whose commands carry a chest id; this one carries none.
    class UnlockChestTutorialCommand final : public PendingTutorialCommand
    {
    public:
        UnlockChestTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "ChestSlot",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "UnlockChestTutorialCommand"; }
    };

    class SpellBattleTutorialCommand final : public PendingTutorialCommand
    {
    public:
        SpellBattleTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "SpellBattle",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "SpellBattleTutorialCommand"; }
    };

    // Here the id is the class name without "TutorialCommand". That holds for many of these
    // classes but is no rule, so read the literal and do not compute it.
    class PutUnitInHeroArmyTutorialCommand final : public PendingTutorialCommand
    {
    public:
        PutUnitInHeroArmyTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                         bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "PutUnitInHeroArmy",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "PutUnitInHeroArmyTutorialCommand"; }
    };

    class UpgradeUnitCardTutorialCommand final : public PendingTutorialCommand
    {
    public:
        UpgradeUnitCardTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                       bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "UpgradeUnitCard",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "UpgradeUnitCardTutorialCommand"; }
    };

    class LevelUpHeroTutorialCommand final : public PendingTutorialCommand
    {
    public:
        LevelUpHeroTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                   bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "LevelUpHero",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "LevelUpHeroTutorialCommand"; }
    };

    class FirstDungeonTutorialCommand final : public PendingTutorialCommand
    {
    public:
        FirstDungeonTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                    bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "FirstDungeon",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "FirstDungeonTutorialCommand"; }
    };

    // "HeroRankUp" and the "HeroAbilityRankUp" of the next class are separate keys, one for the
    // hero and one for an ability, each with progress of its own.
    class HeroRankUpTutorialCommand final : public PendingTutorialCommand
    {
    public:
        HeroRankUpTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                  bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "HeroRankUp",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "HeroRankUpTutorialCommand"; }
    };

    class HeroAbilityRankUpTutorialCommand final : public PendingTutorialCommand
    {
    public:
        HeroAbilityRankUpTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                         bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "HeroAbilityRankUp",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "HeroAbilityRankUpTutorialCommand"; }
    };

    // The menu and the shop of the adventure are two tutorials with two ids, so a condition that
    // needs both done has to name both.
    class AdventureMenuTutorialCommand final : public PendingTutorialCommand
    {
    public:
        AdventureMenuTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                     bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "AdventureMenu",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "AdventureMenuTutorialCommand"; }
    };

    class AdventureShopTutorialCommand final : public PendingTutorialCommand
    {
    public:
        AdventureShopTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                     bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "AdventureShop",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "AdventureShopTutorialCommand"; }
    };

    class CompetitionsTutorialCommand final : public PendingTutorialCommand
    {
    public:
        CompetitionsTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                    bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "Competitions",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "CompetitionsTutorialCommand"; }
    };

    // The spelling "Campaing" is part of the id as well as of the class name. Correcting it in the
    // literal alone would cut the command off from its entry in the settings and from progress
    // saved under the old key.
    class ShowCampaingInfoTutorialCommand final : public PendingTutorialCommand
    {
    public:
        ShowCampaingInfoTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                        bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "ShowCampaingInfo",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "ShowCampaingInfoTutorialCommand"; }
    };

    // One half of a pair: this id ends in "_GoToMap" and the next class's in "_InMap". They
    // complete apart, so a player can be done with the first and still have the second ahead.
    class NewCampaingIntro_GoToMapTutorialCommand final : public PendingTutorialCommand
    {
    public:
        NewCampaingIntro_GoToMapTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                                bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "NewCampaingIntro_GoToMap",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "NewCampaingIntro_GoToMapTutorialCommand"; }
    };

    class NewCampaingIntro_InMapTutorialCommand final : public PendingTutorialCommand
    {
    public:
        NewCampaingIntro_InMapTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                              bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "NewCampaingIntro_InMap",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "NewCampaingIntro_InMapTutorialCommand"; }
    };

    // The id is spelled "NewCampaignPantheonIntro_InMap", with "Campaign", while the pair above
    // has "Campaing". Copying a key from one to the other gives an id that does not match.
    class NewCampaignPantheonIntro_InMapTutorialCommand final : public PendingTutorialCommand
    {
    public:
        NewCampaignPantheonIntro_InMapTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                                      bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition),
                                     "NewCampaignPantheonIntro_InMap", enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "NewCampaignPantheonIntro_InMapTutorialCommand"; }
    };

    class PickYggdrasilRootTutorialCommand final : public PendingTutorialCommand
    {
    public:
        PickYggdrasilRootTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                         bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "PickYggdrasilRoot",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "PickYggdrasilRootTutorialCommand"; }
    };

    // Holds no map or chest id, so the command itself does not say which map it belongs to; the
    // categories and the condition given to it have to.
    class UnlockMapUnitTutorialCommand final : public PendingTutorialCommand
    {
    public:
        UnlockMapUnitTutorialCommand(int32_t priority, CategoryList categories, ConditionPtr condition,
                                     bool enableBackNavigationAfterFinish)
            : PendingTutorialCommand(priority, std::move(categories), std::move(condition), "UnlockMapUnit",
                                     enableBackNavigationAfterFinish)
        {
        }
        std::string_view TypeName() const override { return "UnlockMapUnitTutorialCommand"; }
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
