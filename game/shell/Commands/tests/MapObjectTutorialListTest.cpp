/*
 * Checks the chest, castle and portal tutorials in the list that BuildTutorialCommands returns.
 * The settings file from the source tree is loaded first, then the list is built, and each row of
 * a table is looked up by tutorial id and compared with the command found.
 */
#include "game/Commands/TutorialCommands/CastleFightTutorialCommand.h"
#include "game/Commands/TutorialCommands/ChestTutorialCommand.h"
#include "game/Commands/TutorialCommands/NavigateToMapPortalTutorialCommand.h"
#include "game/Commands/TutorialCommands/TutorialCommandList.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace MapObjectTutorialListTesting
{
    using namespace Scripts::Runtime::Commands::TutorialCommands;
    using Json = Engine::Reflect::Json::Any;

    // The chests, castle and portal tutorials as the game lists them over the shipped settings.
    TEST(MapObjectTutorialListTest, TheChestCastleAndPortalTutorialsAreListedWithTheirStepsChestsAndBackKey)
    {
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/settings/TutorialSettings.json");
        // A named local made ahead of the list, so the settings are in place while the commands
        // are built and still loaded while they are checked.
        const Scripts::Testing::SettingsRegistryLoad shipped("TutorialSettings", Json::parse(file));
        const auto commands = BuildTutorialCommands();
        struct Case
        {
            const char* Id;
            size_t Steps;
            // Empty for a tutorial that must not be a ChestTutorialCommand.
            std::optional<int32_t> Chest;
            bool BackKeyAfter;
        };
        // The ids are compared character for character, so their spelling here has to stay the
        // same as in TutorialId().
        const Case cases[] = {
            {"ForceTotOpenFirstChest", 1, 100051, false},
            {"ForceTotOpenSecondtChest", 1, 100052, false},
            {"ReclaimCastle", 2, std::nullopt, false},
            {"NavigateToPortal", 1, std::nullopt, true},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.Id);
            const TutorialCommand* found = nullptr;
            // The cast skips list entries that are not tutorials. The scan does not stop at a
            // match, so with a duplicated id the last one would be checked.
            for (const auto& command : commands)
                if (auto* tutorial = dynamic_cast<const TutorialCommand*>(command.get()))
                    if (tutorial->TutorialId() == c.Id)
                        found = tutorial;
            // An assert rather than an expect, because the checks below dereference the pointer.
            ASSERT_NE(found, nullptr);
            EXPECT_NE(dynamic_cast<const MapTutorialCommand*>(found), nullptr) << "played on the map";
            EXPECT_EQ(found->Priority(), 99);
            EXPECT_EQ(found->TutorialSteps().size(), c.Steps);
            EXPECT_EQ(found->EnableBackNavigationAfterFinish(), c.BackKeyAfter);
            const auto* chest = dynamic_cast<const ChestTutorialCommand*>(found);
            // One comparison covers both type and chest: a failed cast gives nullopt, so
            // ReclaimCastle fails if it turns out to be a chest tutorial, and the first row fails
            // if it is none.
            EXPECT_EQ(chest != nullptr ? std::optional<int32_t>(chest->ChestId()) : std::nullopt, c.Chest);
        }
    }
} // namespace MapObjectTutorialListTesting
