/*
 * Publishes one process-wide context pointer, null until set; it is not owned, so the setter must
 * clear it before the context dies.
 */
#include "game/BoothstrapCore/RunningGameContext.h"

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        IZelvanGameContext* s_Running = nullptr;
    }

    IZelvanGameContext* RunningGameContext::Get()
    {
        return s_Running;
    }

    void RunningGameContext::Set(IZelvanGameContext* context)
    {
        s_Running = context;
    }
} // namespace Scripts::Runtime::Boothstrap
