/*
 * Checks that a logging configuration file sets the levels of framework and game loggers. The
 * fixture points the streaming data path at the test files, the test applies the configuration,
 * and captured output shows which lines still pass.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/Log.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <gtest/gtest.h>

namespace UnitsTests
{
    namespace
    {
        using Korvel::Framework::Logging::LoggingConfiguration;

        class LogLevelsTest : public ::testing::Test
        {
        protected:
            void SetUp() override { Engine::Storage::DataPaths::SetStreaming(ZELVAN_TEST_DIR "/fixtures/logging"); }
            // The configuration and the data path are both global, so they are put back for the
            // tests that follow.
            void TearDown() override
            {
                LoggingConfiguration::Reset();
                Engine::Storage::DataPaths::Reset();
            }

            Battle battle;
        };

        TEST_F(LogLevelsTest, TheLoggingFileSetsFrameworkAndGameLoggersByTheirFullNames)
        {
            // Created before the file is read: the level still reaches its logger.
            auto attacker = battle.AddUnit("Orc", MakeStats(10), 2, nullptr);
            auto target = battle.AddUnit("Elf", MakeStats(10), 2, nullptr, 1, 1);
            // A cancelled attack makes DealDamage write its log line without a real fight.
            attacker.Attack->NextAttack = [] { return Engine::Task<AttackResultPtr>::FromCanceled(); };
            LoggingConfiguration::Configure();

            const auto framework = LoggingConfiguration::GetLogger<Korvel::Framework::Core::Messages>();
            EXPECT_EQ(framework.Name(), "Korvel.Framework.Core.Messages");
            EXPECT_EQ(framework.Level(), Engine::LogLevel::Error);

            Engine::Log::ScopedCapture capture;
            framework.Warning("below the framework's level");
            framework.Error("framework error");
            Korvel::Framework::Core::Logging::Log::Print("debug log line below the framework's level");
            battle.Runtime.Await(attacker.Self->DealDamage(target.Self, {})); // its cancellation is an info line
            // Compares the full list, so a warning, debug or info line that got through would fail
            // the test as surely as a missing error.
            EXPECT_EQ(capture.Messages(), std::vector<std::string>{"framework error"});
        }
    } // namespace
} // namespace UnitsTests
