#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Scripts::Runtime::TimedEvents
{
    class ITimedEvent;
}

namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;

    // Shows its panel, and hides its lock, while any dungeon is accessible; checked at each show.
    class DungeonMainEnterWidget
        : public Engine::Behaviour<DungeonMainEnterWidget, Korvel::Framework::Screens::ScreenWidget>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(DungeonMainEnterWidget, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        Engine::ObjectRef<Engine::SceneObject> Panel;
        Engine::ObjectRef<Engine::SceneObject> Lock;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // The same check; nothing raises it.
        void EventStarted(TimedEvents::ITimedEvent* timedEvent);

    protected:
        void OnShow(bool isOnTop) override;

    private:
        void Check();

        Engine::Transient<IDungeonService*> m_DungeonService;
    };
} // namespace Scripts::Runtime::Dungeons
