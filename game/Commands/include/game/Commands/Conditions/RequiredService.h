#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Commands/CommandLocator.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Scripts::Runtime::Commands::Conditions
{
    // The service a condition reads; a locator without it is a set-up error that names both.
    template <typename TService>
    TService& RequiredService(const Korvel::Framework::Commands::CommandLocator& locator, std::string_view condition)
    {
        TService* service = locator.Get<TService>();
        if (service == nullptr)
            throw std::logic_error(std::string(condition) + " needs " + Engine::TypeInfo::Of<TService>().Name() +
                                   ", which the command locator lacks");
        return *service;
    }
} // namespace Scripts::Runtime::Commands::Conditions
