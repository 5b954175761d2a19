#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/ILocator.h"

namespace Korvel::Framework::Commands
{
    // Where commands and conditions take their services from, once, when their contexts are set:
    // a locator over any object, filed under the objects' bases and interfaces.
    using CommandLocator = Core::ILocator<Engine::RootType>;
} // namespace Korvel::Framework::Commands
