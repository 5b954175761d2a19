/*
 * Checks which services of the game reach a battle's own locator. The test registers two services
 * with a fake game, names two shared interfaces through ShareOnce, copies into a fresh locator and
 * then looks at what arrived. An interface has to be both shared and registered in the game for
 * its service to be copied, and sharing must come before CopyInto.
 */
#include "game/CombatTesting/CombatFakes.h"

#include "framework/Core/DependencyLocator.h"
#include "game/Combat/BattleServices.h"

#include <gtest/gtest.h>

namespace CombatTests
{
    namespace
    {
        using External_Assets::HexCombat::Scripts::Core::BattleServices;

        class ISharedService : public Korvel::Framework::Core::IService
        {
        public:
            ENGINE_DECLARE_BASES(ISharedService, Korvel::Framework::Core::IService);
        };

        class IOtherSharedService : public Korvel::Framework::Core::IService
        {
        public:
            ENGINE_DECLARE_BASES(IOtherSharedService, Korvel::Framework::Core::IService);
        };

        class IGameOnlyService : public Korvel::Framework::Core::IService
        {
        public:
            ENGINE_DECLARE_BASES(IGameOnlyService, Korvel::Framework::Core::IService);
        };

        class SharedService final : public ISharedService
        {
        public:
            ENGINE_DECLARE_BASES(SharedService, ISharedService);
        };

        // Registered with the game but not passed to ShareOnce, so it shows that registration
        // alone does not carry a service into a battle.
        class GameOnlyService final : public IGameOnlyService
        {
        public:
            ENGINE_DECLARE_BASES(GameOnlyService, IGameOnlyService);
        };

        TEST(BattleServices, ABattleLocatorHoldsTheSharedServicesOfTheGameOnceAndNothingElse)
        {
            FakeGameContext game;
            SharedService shared;
            GameOnlyService gameOnly;
            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
            // The descriptors take the addresses of locals, which is why both services are
            // declared before the locators that refer to them.
            game.DependencyManager().Register({Descriptor(&shared), Descriptor(&gameOnly)});
            // Sharing twice files the service once; a shared interface the game lacks is left out.
            BattleServices::ShareOnce<ISharedService>();
            BattleServices::ShareOnce<ISharedService>();
            BattleServices::ShareOnce<IOtherSharedService>();

            Korvel::Framework::Core::DependencyLocator<Engine::RootType> battle(true);
            BattleServices::CopyInto(game.ServiceLocator(), battle);

            EXPECT_EQ(battle.Get<ISharedService>(), static_cast<ISharedService*>(&shared));
            // Get would return the same pointer even if the service had been filed twice; the size
            // of the full list is what shows a duplicate.
            const auto all = battle.GetAll<ISharedService>(true);
            ASSERT_TRUE(all.has_value());
            EXPECT_EQ(all->size(), 1u);
            EXPECT_EQ(battle.Get<IOtherSharedService>(), nullptr);
            EXPECT_EQ(battle.Get<IGameOnlyService>(), nullptr);
        }
    } // namespace
} // namespace CombatTests
