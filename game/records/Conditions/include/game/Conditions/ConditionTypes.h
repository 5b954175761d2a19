#pragma once

namespace Scripts::Runtime::Conditions
{
    // Files this module's condition definitions under their class names, so that the condition
    // sets of designer files can name them in "$type".
    void RegisterConditionTypes();
} // namespace Scripts::Runtime::Conditions
