/*
 * Passes a goal's initialize and deinitialize calls on to its condition; a goal without a
 * condition, or whose condition does not implement IInitializableContext, is skipped because the
 * cast yields null.
 */
#include "game/Quests/ZelvanGoal.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

namespace Scripts::Runtime::Quests
{
    void ZelvanGoal::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(Condition.Get()))
            initializable->Initialize(context);
    }

    void ZelvanGoal::DeInitialize()
    {
        if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(Condition.Get()))
            initializable->DeInitialize();
    }
} // namespace Scripts::Runtime::Quests
