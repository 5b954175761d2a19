/*
 * Closes the debug screen after a listener throws, or does nothing without a service.
 */
#include "game/DebugService/KeyAction.h"

#include "game/DebugService/IDebugService.h"

namespace Scripts::Runtime::DebugService
{
    void KeyAction::CloseDebugScreen()
    {
        if (m_DebugService != nullptr)
            m_DebugService->CloseScreen();
    }
} // namespace Scripts::Runtime::DebugService
