#pragma once

#include "framework/Commands/RequiredService.h"

namespace Scripts::Runtime::Commands::Conditions
{
    using Korvel::Framework::Commands::RequiredService;
} // namespace Scripts::Runtime::Commands::Conditions
