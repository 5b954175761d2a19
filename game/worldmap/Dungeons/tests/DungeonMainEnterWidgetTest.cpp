// The switch that shows a panel while any dungeon is accessible and its lock otherwise.
#include "game/Dungeons/DungeonMainEnterWidget.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/WorldmapTesting/DungeonServiceStub.h"

#include <gtest/gtest.h>

#include <vector>

// Takes one widget through both states in turn, so the second case also proves that showing it
// again updates the two objects.
TEST(DungeonMainEnterWidgetTest, ThePanelShowsWhileADungeonIsAccessibleAndTheLockOtherwise)
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    // Declared first so that it is destroyed last, after the context and the stub.
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Testing::FakeGameContext context;
    Scripts::Testing::DungeonServiceStub dungeons;
    // The stub has to be registered before Initialize is handed this context.
    context.DependencyManager().Register(std::vector<Descriptor>{{&dungeons}});
    Engine::SceneObject* root = Engine::SceneObject::Create("Widget");
    auto* widget = root->AddComponent<Scripts::Runtime::Dungeons::DungeonMainEnterWidget>();
    widget->Panel = Engine::SceneObject::Create("Panel", root);
    widget->Lock = Engine::SceneObject::Create("Lock", root);
    widget->Initialize(context);

    struct Case
    {
        const char* What;
        bool Accessible;
    };
    // The order matters: the stub starts with nothing discovered, and the id pushed for the second
    // case is not taken out again.
    for (const Case& entry : {Case{"none accessible", false}, Case{"one accessible", true}})
    {
        SCOPED_TRACE(entry.What);
        if (entry.Accessible)
            dungeons.Discovered.push_back(1);
        widget->Show(true);
        EXPECT_EQ(widget->Panel.Get()->ActiveSelf(), entry.Accessible);
        EXPECT_EQ(widget->Lock.Get()->ActiveSelf(), !entry.Accessible);
    }
    // The root is destroyed by hand while the runtime is still alive.
    Engine::DestroyNow(root);
}
