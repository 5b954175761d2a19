#pragma once

#include "engine/async/OperationCanceled.h"
#include "engine/async/Task.h"
#include "engine/runtime/StartFailure.h"

#include <exception>

namespace Scripts::Runtime::Boothstrap
{
    // Awaits a step of the start that nothing else awaits. Its failure keeps the game from
    // starting, so it is the start failure rather than an unobserved error; a quit (the step
    // cancelled) ends it quietly.
    inline Engine::Task<> ReportStartFailureAsync(Engine::Task<> step)
    {
        try
        {
            co_await step;
        }
        catch (const Engine::OperationCanceled&)
        {
        }
        catch (const std::exception& error)
        {
            Engine::StartFailure::Report(error.what());
        }
        catch (...)
        {
            Engine::StartFailure::Report("The start failed.");
        }
    }
} // namespace Scripts::Runtime::Boothstrap
