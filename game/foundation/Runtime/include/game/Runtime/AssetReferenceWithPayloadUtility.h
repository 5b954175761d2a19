#pragma once

#include <string>
#include <string_view>

namespace Engine
{
    class AssetRef;
}

namespace Scripts::Runtime
{
    // The key a payload catalogue files the designer data of an asset under.
    class AssetReferenceWithPayloadUtility
    {
    public:
        // No key (false) for a blank asset GUID (empty or white space); otherwise the GUID, or
        // the GUID, "-" and the sub-object name when that is not blank.
        static bool DeducePayloadKey(std::string_view assetGuid, std::string_view subObjectName, std::string& key);
        // The same for a reference (its key and sub-object name); a null reference has no key.
        static bool DeducePayloadKey(const Engine::AssetRef* reference, std::string& key);

        static bool IsBlank(std::string_view text);
    };
} // namespace Scripts::Runtime
