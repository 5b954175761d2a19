#include "framework/Screens/Core/CloseScreenOperation.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"

#include <cstdint>

namespace Korvel::Framework::Screens::Core
{
    Engine::Task<> CloseScreenOperation::WaitForFinish()
    {
        return WaitForFinishAsync(shared_from_this());
    }

    Engine::Task<> CloseScreenOperation::WaitForFinishAsync(std::shared_ptr<CloseScreenOperation> self)
    {
        const int64_t began = Engine::Time::FrameCount();
        while (!self->m_Done)
        {
            if (self->m_OperationException)
                std::rethrow_exception(self->m_OperationException);
            const Engine::Task<> change = self->m_Change.GetTask();
            // Held weakly meanwhile, so that a close nobody runs any more does not keep itself.
            const std::weak_ptr<CloseScreenOperation> operation = self;
            self.reset();
            co_await change;
            // The change came from the operation itself, so it is still there.
            self = operation.lock();
            co_await Engine::NextUpdateAfter(began);
        }
    }
} // namespace Korvel::Framework::Screens::Core
