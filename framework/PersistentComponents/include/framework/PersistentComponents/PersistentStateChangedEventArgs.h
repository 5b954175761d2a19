#pragma once

#include <any>
#include <string>

namespace Korvel::Framework::ScriptableAssets::SerializedModels
{
    // What a persistent value changed from and to, both untyped.
    struct PersistentStateChangedEventArgs
    {
        std::any ChangedFrom;
        std::any ChangedTo;
    };

    // The text of an untyped value: numbers, Booleans and texts as they read, anything
    // else as its type's name.
    std::string ValueText(const std::any& value);
} // namespace Korvel::Framework::ScriptableAssets::SerializedModels
