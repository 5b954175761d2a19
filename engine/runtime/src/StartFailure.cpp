/*
 * Keeps the first start failure in one static record and passes it to the handler, or to the log
 * when there is none. Reports that follow are only logged until Reset clears the record.
 */
#include "engine/runtime/StartFailure.h"

#include "engine/log/Log.h"

#include <optional>
#include <utility>

namespace Engine
{
    namespace
    {
        struct State
        {
            std::optional<std::string> Reason;
            StartFailure::Handler Handler;
        };

        State& Current()
        {
            static State state;
            return state;
        }
    } // namespace

    void StartFailure::Report(std::string reason)
    {
        State& state = Current();
        if (state.Reason)
        {
            Log::Get("Engine.StartFailure").Error("Also failed during the start: {}", reason);
            return;
        }
        // Stored before the handler runs, so Happened is already true inside it and a report made
        // from there is logged instead of calling the handler again.
        state.Reason = std::move(reason);
        if (state.Handler)
        {
            // A copy: the handler may replace itself.
            const Handler handler = state.Handler;
            handler(*state.Reason);
        }
        else
        {
            Log::Get("Engine.StartFailure").Error("The game cannot start: {}", *state.Reason);
        }
    }

    bool StartFailure::Happened()
    {
        return Current().Reason.has_value();
    }

    std::string StartFailure::Reason()
    {
        return Current().Reason.value_or(std::string());
    }

    // A handler set after a failure is not called for it; the reason can still be read.
    void StartFailure::SetHandler(Handler handler)
    {
        Current().Handler = std::move(handler);
    }

    void StartFailure::Reset()
    {
        Current() = State{};
    }
} // namespace Engine
