#pragma once

namespace Korvel::Framework::Core::Extensions::DictionaryExtensions
{
    // Adds dictB's entries to dictA, in dictB's order. A key dictA already holds keeps its
    // value unless sameKeyOverride. dictB is not changed.
    template <typename MapA, typename MapB> void Merge(MapA& dictA, const MapB& dictB, bool sameKeyOverride)
    {
        for (const auto& [key, value] : dictB)
        {
            auto found = dictA.find(key);
            if (found == dictA.end())
                dictA.emplace(key, value);
            else if (sameKeyOverride)
                found->second = value;
        }
    }
} // namespace Korvel::Framework::Core::Extensions::DictionaryExtensions
