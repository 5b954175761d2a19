#pragma once

#include <string_view>

namespace Scripts::Runtime::Commands::Conditions
{
    // True when a condition is asked before SetContexts gave it the service it reads: the caller
    // answers false, and the warning names the condition asked too early.
    bool ContextUnset(const void* context, std::string_view condition);
} // namespace Scripts::Runtime::Commands::Conditions
