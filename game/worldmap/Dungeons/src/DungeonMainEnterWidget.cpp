/*
 * Switches two scene objects in opposite directions, depending on whether the dungeon service
 * reports an active dungeon. OnShow and EventStarted both go through Check, which holds the whole
 * rule.
 */
#include "game/Dungeons/DungeonMainEnterWidget.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Dungeons/IDungeonService.h"

namespace Scripts::Runtime::Dungeons
{
    void DungeonMainEnterWidget::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_DungeonService = context.ServiceLocator().Get<IDungeonService>();
    }

    void DungeonMainEnterWidget::OnShow(bool isOnTop)
    {
        Check();
        ScreenWidget::OnShow(isOnTop);
    }

    void DungeonMainEnterWidget::EventStarted(TimedEvents::ITimedEvent*)
    {
        Check();
    }

    void DungeonMainEnterWidget::Check()
    {
        // A missing service counts as no accessible dungeon, so the lock shows instead of a null
        // pointer being followed.
        const bool accessible = *m_DungeonService != nullptr && (*m_DungeonService)->IsActive();
        if (Engine::SceneObject* panel = Panel.Get())
            panel->SetActive(accessible);
        if (Engine::SceneObject* lock = Lock.Get())
            lock->SetActive(!accessible);
    }
} // namespace Scripts::Runtime::Dungeons
