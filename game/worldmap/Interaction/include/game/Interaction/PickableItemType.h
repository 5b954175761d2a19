#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Scripts::Runtime::Interaction
{
    // A kind of thing lying on the map to be picked up. Two kinds are the same when their pick-up
    // ids are, so two currency kinds of one currency are one kind.
    class PickableItemType : public Engine::DataAssetOf<PickableItemType>
    {
    public:
        virtual int32_t PickupId() const { return m_PickupId; }
        const Engine::AssetRef& IconReference() const { return m_IconReference; }

        bool Equals(const PickableItemType& other) const { return this == &other || PickupId() == other.PickupId(); }
        // An absent kind equals only another absent one.
        static bool Equals(const PickableItemType* left, const PickableItemType* right)
        {
            if (left == nullptr || right == nullptr)
                return left == right;
            return left->Equals(*right);
        }
        size_t Hash() const { return std::hash<int32_t>{}(PickupId()); }
        friend bool operator==(const PickableItemType& left, const PickableItemType& right)
        {
            return left.Equals(right);
        }

        int32_t m_PickupId = 0;
        Engine::AssetRef m_IconReference;
        // The name of the clip a pick-up of this kind sounds with.
        std::string Sound;
    };
} // namespace Scripts::Runtime::Interaction

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Interaction::PickableItemType>()
{
    using T = Scripts::Runtime::Interaction::PickableItemType;
    return Record<T>("PickableItemType")
        .Field("m_PickupId", &T::m_PickupId)
        .Field("m_IconReference", &T::m_IconReference)
        .Field("Sound", &T::Sound);
}
