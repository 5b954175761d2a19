/*
 * Loads the real player set-up factory asset from the content folder and checks that it works as a
 * service. Types are registered first, then the asset is loaded, its links are checked, and it is
 * filed in a context and initialized from that context. The process-wide registries are reset at
 * the end.
 */
#include "game/PlayerSetup/PlayerSetupTypes.h"
#include "engine/assets/Catalog.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/HeroEffects/HeroEffectTypes.h"
#include "game/PlayerSetup/PlayerSetupFactory.h"

#include <gtest/gtest.h>

namespace PlayerSetupTests
{
    namespace
    {
        using Scripts::Runtime::Boothstrap::ServiceComponents;
        using Scripts::Runtime::PlayerSetup::IPlayerSetupFactory;
        using Scripts::Runtime::PlayerSetup::PlayerSetupFactory;

        // The shipped factory gives every side the shipped morale and critical effects and
        // hands out the caster brain for auto-fight; it is filed as the sides' factory.
        TEST(PlayerSetupTypes, TheShippedFactoryIsAServiceWithEffectsAndAnAutoFightBrain)
        {
            Engine::Testing::HeadlessRuntime runtime;
            Scripts::Runtime::Heroes::RegisterHeroEffectTypes();
            // Registration runs twice on purpose of the check: a repeated call must leave the
            // types usable for the load below.
            Scripts::Runtime::PlayerSetup::RegisterPlayerSetupTypes();
            Scripts::Runtime::PlayerSetup::RegisterPlayerSetupTypes();
            auto& catalog = Engine::Catalog::Current();
            // The root has to be set before loading, because the asset address is relative to it.
            catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
            std::string error;
            auto factory = std::dynamic_pointer_cast<PlayerSetupFactory>(
                catalog.LoadPinned("assets/services/PlayerSetupFactory", &error));
            ASSERT_NE(factory, nullptr) << error;
            ASSERT_TRUE(factory->BasicHeroEffects);
            EXPECT_EQ(factory->BasicHeroEffects->OnBeforeUnitPlayEffects.size(), 1u);
            ASSERT_TRUE(factory->DefaultPlayerAutoFightBrain);

            Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
            // The descriptor is derived from the loaded object and has to file it under the
            // interface, so that asking for IPlayerSetupFactory returns this same instance.
            const auto service = ServiceComponents::DescriptorOf(*factory);
            ASSERT_TRUE(service.has_value());
            context.DependencyManager().Register(*service);
            EXPECT_EQ(context.ServiceLocator().Get<IPlayerSetupFactory>(), factory.get());

            factory->Initialize(context);
            EXPECT_NE(factory->GetDefaultAutoFightBrain(), nullptr);
            // The context was given nothing but the factory itself, yet the player must still
            // carry the effects linked in the asset.
            const auto player = factory->ConstructDefaultZelvanPlayer(0);
            ASSERT_NE(player->PlayerEffects(), nullptr);
            EXPECT_EQ(player->PlayerEffects()->OnUnitPlayAttackEffects().size(), 1u);

            // Both registries are static and outlive this test, so they are cleared to keep its
            // entries from reaching later tests in the process.
            ServiceComponents::Reset();
            Engine::Reflect::TypeRegistry::Reset();
        }
    } // namespace
} // namespace PlayerSetupTests
