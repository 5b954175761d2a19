#pragma once

namespace Scripts::Runtime::ConditionDefinitions
{
    // Files every condition definition of the game (this module's and the condition sets' own)
    // under its class name, for the "$type" of designer files.
    void RegisterConditionDefinitionTypes();
} // namespace Scripts::Runtime::ConditionDefinitions
