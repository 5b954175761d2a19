#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/TypeInfo.h"
#include "framework/Screens/IScreenOperation.h"

#include <exception>
#include <memory>
#include <utility>

namespace Korvel::Framework::Screens::Core
{
    // A queued close of one screen class. It is open from its creation until SetDone after its
    // operation (also when the operation did nothing).
    class CloseScreenOperation : public ICloseScreenOperation, public std::enable_shared_from_this<CloseScreenOperation>
    {
    public:
        const Engine::TypeInfo* ScreenType = nullptr;

        void SetScreenType(const Engine::TypeInfo& type)
        {
            ScreenType = &type;
            m_Done = false;
        }
        void SetDone()
        {
            m_Done = true;
            Changed();
        }
        bool IsDone() const { return m_Done; }
        void ReportException(std::exception_ptr exception) override
        {
            m_OperationException = std::move(exception);
            Changed();
        }
        // Checks at once, then at the update phase after each change (never in the frame the wait
        // began): done completes it; a reported failure fails it. A close dropped unfinished drops it.
        Engine::Task<> WaitForFinish() override;

    private:
        static Engine::Task<> WaitForFinishAsync(std::shared_ptr<CloseScreenOperation> self);
        // Waits begun from now on wait for the next change.
        void Changed() { std::exchange(m_Change, {}).TrySetResult(); }

        bool m_Done = false;
        std::exception_ptr m_OperationException;
        Engine::TaskCompletionSource<> m_Change;
    };

    // A queued close of every screen above one screen class.
    class CloseUntilScreenOperation final : public CloseScreenOperation
    {
    public:
        bool FastClose = true;

        void SetType(bool fast) { FastClose = fast; }
    };
} // namespace Korvel::Framework::Screens::Core
