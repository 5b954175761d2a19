#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Commands/CommandLocator.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvel::Framework::Commands
{
    // The service a condition or command reads; a locator without it is a set-up error that
    // names both.
    template <typename TService> TService& RequiredService(const CommandLocator& locator, std::string_view reader)
    {
        TService* service = locator.Get<TService>();
        if (service == nullptr)
            throw std::logic_error(std::string(reader) + " needs " + Engine::TypeInfo::Of<TService>().Name() +
                                   ", which the command locator lacks");
        return *service;
    }
} // namespace Korvel::Framework::Commands
