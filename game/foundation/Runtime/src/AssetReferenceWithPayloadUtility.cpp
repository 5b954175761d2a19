/*
 * Builds the key under which a payload is filed, from an asset GUID and an optional sub-object
 * name.
 */
#include "game/Runtime/AssetReferenceWithPayloadUtility.h"

#include "engine/assets/AssetRef.h"

#include <algorithm>

namespace Scripts::Runtime
{
    bool AssetReferenceWithPayloadUtility::IsBlank(std::string_view text)
    {
        // The range from tab to carriage return also covers line feed, vertical tab and form feed.
        // Empty text counts as blank, since all_of is true for an empty range.
        return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    }

    bool AssetReferenceWithPayloadUtility::DeducePayloadKey(std::string_view assetGuid, std::string_view subObjectName,
                                                            std::string& key)
    {
        if (IsBlank(assetGuid))
        {
            // Cleared so that a reused string does not keep an earlier key.
            key.clear();
            return false;
        }
        key = std::string(assetGuid);
        // "abc" with "icon" gives "abc-icon"; with an empty or white-space name it stays "abc".
        if (!IsBlank(subObjectName))
        {
            key += '-';
            key += subObjectName;
        }
        return true;
    }

    bool AssetReferenceWithPayloadUtility::DeducePayloadKey(const Engine::AssetRef* reference, std::string& key)
    {
        if (reference == nullptr)
        {
            key.clear();
            return false;
        }
        return DeducePayloadKey(reference->Key(), reference->SubObjectName(), key);
    }
} // namespace Scripts::Runtime
