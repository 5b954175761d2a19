/*
 * Counts the listeners on two events to check how the installer comes to hear screen changes.
 * Initialize either finds the holder in the container and subscribes to it directly, or listens on
 * the locator until SetScreenHolder supplies one. Both tests register the services before
 * Initialize, because that call decides which way is taken, and both end with DeInitialize, which
 * has to bring the holder's count back to zero.
 */
#include "game/Boothstrap/PersistenceInstaller.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Screens/ScreenHolderLocator.h"
#include "game/Screens/ZelvanScreenHolder.h"

#include <gtest/gtest.h>

#include <vector>

using Korvel::Framework::Core::DependencyDescriptor;
using Korvel::Framework::Core::IService;
using Scripts::Runtime::Boothstrap::PersistenceInstaller;
using Scripts::Runtime::Screens::ScreenHolderLocator;
using Scripts::Runtime::Screens::ZelvanScreenHolder;

// The holder may be filed after the installer initialises: the save policy still hears the
// screen changes, once the holder has registered.
TEST(PersistenceInstallerScreenChange, SubscribesOnceTheHolderRegistersWhenItWasNotFiledYet)
{
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
    ScreenHolderLocator locator;
    // Only the locator is registered, so Initialize has no holder to subscribe to, although the
    // component is created below.
    context.DependencyManager().Register(std::vector<DependencyDescriptor<IService>>{{&locator}});
    auto* installer = Engine::SceneObject::Create("Persistence")->AddComponent<PersistenceInstaller>();
    auto* holder = Engine::SceneObject::Create("ScreenHolder")->AddComponent<ZelvanScreenHolder>();

    installer->Initialize(context);
    EXPECT_EQ(holder->OnScreenChange().Count(), 0u);
    locator.SetScreenHolder(holder);
    EXPECT_EQ(holder->OnScreenChange().Count(), 1u);
    // Filing the same holder again must leave the count at 1; a second listener would make the
    // installer hear each change twice.
    locator.SetScreenHolder(holder);
    EXPECT_EQ(holder->OnScreenChange().Count(), 1u) << "subscribed once";
    EXPECT_EQ(locator.OnScreenHolderSet().Count(), 0u) << "it stops waiting";

    installer->DeInitialize();
    EXPECT_EQ(holder->OnScreenChange().Count(), 0u);
}

TEST(PersistenceInstallerScreenChange, SubscribesAtOnceToAHolderAlreadyFiled)
{
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
    ScreenHolderLocator locator;
    auto* holder = Engine::SceneObject::Create("ScreenHolder")->AddComponent<ZelvanScreenHolder>();
    // The holder is a service of its own here and SetScreenHolder is never called, so the
    // subscription can only come from Initialize.
    context.DependencyManager().Register(std::vector<DependencyDescriptor<IService>>{{&locator}, {holder}});
    auto* installer = Engine::SceneObject::Create("Persistence")->AddComponent<PersistenceInstaller>();

    installer->Initialize(context);
    EXPECT_EQ(holder->OnScreenChange().Count(), 1u);
    EXPECT_EQ(locator.OnScreenHolderSet().Count(), 0u);
    installer->DeInitialize();
    EXPECT_EQ(holder->OnScreenChange().Count(), 0u);
}
