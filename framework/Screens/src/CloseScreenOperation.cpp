#include "framework/Screens/Core/CloseScreenOperation.h"

#include "engine/async/Awaiters.h"

namespace Korvel::Framework::Screens::Core
{
    Engine::Task<> CloseScreenOperation::WaitForFinish()
    {
        return WaitForFinishAsync(shared_from_this());
    }

    Engine::Task<> CloseScreenOperation::WaitForFinishAsync(std::shared_ptr<CloseScreenOperation> self)
    {
        while (!self->m_Done)
        {
            if (self->m_OperationException)
                std::rethrow_exception(self->m_OperationException);
            co_await Engine::NextFrame();
        }
    }
} // namespace Korvel::Framework::Screens::Core
