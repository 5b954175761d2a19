/*
 * Drives a map screen through two rounds of setup, show and hide, and checks the calls that reach
 * the map service. The stub's log shows the order of those calls, and a counter shows when the
 * screen reports that the map was left.
 */
#include "game/Map/MapScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Screens/ScreenData.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Testing/MapServiceStub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Scripts::Runtime;

namespace
{
    using Maps = Scripts::Testing::MapServiceStub;

    // The screen's hooks, as the stack calls them.
    class Probe final : public Screens::MapScreen
    {
    public:
        using MapScreen::OnHide;
        using MapScreen::OnShow;
    };
} // namespace

TEST(MapScreenTest, LoadsAndShowsTheSetUpsMapAndTellsWhenTheMapIsLeft)
{
    Engine::Testing::HeadlessRuntime runtime;
    Maps maps;
    Boothstrap::ServiceContainerGameContext context;
    context.ServiceLocator().Register(
        Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&maps));
    auto* screen = Engine::SceneObject::Create("MapScreen")->AddComponent<Probe>();
    screen->Initialize(context);

    Map::MapDefinition tutorial;
    // This id is what appears as "load 0" in the log.
    tutorial.Id = 0;
    int left = 0;
    Korvel::Framework::Screens::ScreenData<Screens::MapScreenData> data;
    // Only the address is stored, so tutorial has to outlive the screen's use of the data.
    data.Data1.MapSetup.Map = &tutorial;
    data.Data1.OnMapLeft = [&] { ++left; };
    runtime.Await(screen->SetupBeforeShow(&data));
    screen->OnShow(true);
    // Covered by another screen: hidden, not left.
    screen->OnHide(true, false);
    // Hiding with (true, false) must not report leaving; the later (false, true) must, exactly
    // once.
    EXPECT_EQ(left, 0);
    // The same map again is not loaded twice.
    runtime.Await(screen->SetupBeforeShow(&data));
    screen->OnShow(true);
    screen->OnHide(false, true);
    EXPECT_EQ(left, 1);
    // One load against two show and hide pairs proves that the second setup reused the map.
    EXPECT_EQ(maps.Log, (std::vector<std::string>{"load 0", "show", "hide", "show", "hide"}));
}
