#pragma once

#include "engine/async/OperationCanceled.h"
#include "engine/async/Task.h"
#include "engine/log/Logger.h"

#include <exception>
#include <functional>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput::DetachedAction
{
    // Awaits a move or an attack started by an input state. A failure is logged at error
    // level and a cancellation at debug level; either way the caller goes on as after a
    // completed action, so the play does not hang on flags nobody will set.
    // False when the action did not complete.
    inline Engine::Task<bool> Run(std::function<Engine::Task<void>()> action, Engine::Logger log, std::string what)
    {
        try
        {
            co_await action();
            co_return true;
        }
        catch (const Engine::OperationCanceled&)
        {
            log.Debug("{} cancelled", what);
        }
        catch (const std::exception& error)
        {
            log.Error("{} failed: {}", what, error.what());
        }
        co_return false;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput::DetachedAction
