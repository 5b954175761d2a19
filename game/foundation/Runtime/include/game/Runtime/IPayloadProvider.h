#pragma once

#include <map>
#include <memory>
#include <string>

namespace Scripts::Runtime
{
    // An asset that supplies its payloads itself: the authoring step asks it to add them,
    // under their payload keys, for the key the asset is referenced by.
    template <typename TPayload> class IPayloadProvider
    {
    public:
        virtual ~IPayloadProvider() = default;
        virtual void CollectPayload(const std::string& assetKey,
                                    std::map<std::string, std::shared_ptr<TPayload>>& payloads) const = 0;
    };
} // namespace Scripts::Runtime
