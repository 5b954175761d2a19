#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Object.h"
#include "game/Runtime/AssetReferenceWithPayloadUtility.h"
#include "game/Utils/AssetReferenceExtension.h"

#include <memory>
#include <string>
#include <utility>

namespace Scripts::Runtime
{
    // A reference to a loadable asset (a card, a chest) whose display values a payload
    // catalogue keeps: a question is answered from the payload when the catalogue has one and
    // from the asset otherwise, which is then loaded (blocking) on first use. So listing
    // references with a complete catalogue loads none of their assets.
    //
    // TAsset is the asset's class, TPayload the catalogue's record class. The payload and the
    // asset are caches of the reference, kept until ReleaseAsset; a copy keeps what was found so
    // far. The concrete reference says where its catalogue is (TryGetPayload).
    template <typename TAsset, typename TPayload> class AssetReferenceWithPayload : public Engine::AssetRef
    {
    public:
        using AssetType = TAsset;
        using PayloadType = TPayload;

        AssetReferenceWithPayload() = default;
        explicit AssetReferenceWithPayload(std::string guid, std::string subObjectName = {})
            : Engine::AssetRef(std::move(guid), std::move(subObjectName))
        {
        }
        // A reference to an asset at hand: no GUID, the asset preset.
        explicit AssetReferenceWithPayload(std::shared_ptr<TAsset> asset) : m_Asset(std::move(asset)) {}

        // The asset GUID is not blank.
        bool IsSet() const { return !AssetReferenceWithPayloadUtility::IsBlank(Key()); }

        std::shared_ptr<TAsset> Asset() const { return GetAsset(); }
        void SetAsset(std::shared_ptr<TAsset> asset) { m_Asset = std::move(asset); }

        // The preset or resolved asset while it exists; else, for a set reference, the asset
        // its load brought (null when of another class), or a blocking load of it now. Null for
        // a blank reference and after a failed load.
        std::shared_ptr<TAsset> GetAsset() const
        {
            if (!Engine::IsNullOrDestroyed(m_Asset.get()))
                return m_Asset;
            if (!IsSet())
                return nullptr;
            auto* self = const_cast<AssetReferenceWithPayload*>(this);
            if (const std::shared_ptr<Engine::Object> loaded = Engine::AssetRef::Asset())
                m_Asset = std::dynamic_pointer_cast<TAsset>(loaded);
            else
                m_Asset = Utils::AssetReferenceExtension::detail::OwnLoad<TAsset>(*self).WaitForCompletion();
            return m_Asset;
        }

        // The cached payload, else the one filed under the payload key, else the one under the
        // bare GUID. A miss is not cached: the next call looks again.
        bool GetPayload(std::shared_ptr<TPayload>& payload) const
        {
            if (m_Payload != nullptr)
            {
                payload = m_Payload;
                return true;
            }
            std::shared_ptr<TPayload> found;
            std::string key;
            if (AssetReferenceWithPayloadUtility::DeducePayloadKey(this, key))
                TryGetPayload(key, found);
            if (found == nullptr && IsSet())
                TryGetPayload(Key(), found);
            if (found != nullptr)
                m_Payload = found;
            payload = std::move(found);
            return payload != nullptr;
        }

        // The catalogue's payload for the key.
        virtual bool TryGetPayload(const std::string& key, std::shared_ptr<TPayload>& payload) const = 0;

        // The payload's value when there is a payload, else the default.
        template <typename T, typename FromPayload> T GetValue(FromPayload&& getFromPayload, T defaultValue) const
        {
            std::shared_ptr<TPayload> payload;
            if (GetPayload(payload))
                return getFromPayload(*payload);
            return defaultValue;
        }

        // The payload's value, else the asset's (which may load it), else the default.
        template <typename T, typename FromPayload, typename FromAsset>
        T GetValue(FromPayload&& getFromPayload, FromAsset&& getFromAsset, T defaultValue) const
        {
            std::shared_ptr<TPayload> payload;
            if (GetPayload(payload))
                return getFromPayload(*payload);
            if (const std::shared_ptr<TAsset> asset = Asset())
                return getFromAsset(*asset);
            return defaultValue;
        }

        // The payload's value, else the value of something the asset holds (getNested gives a
        // pointer to it, or null), else the default.
        template <typename T, typename FromPayload, typename Nested, typename FromNested>
        T GetValue(FromPayload&& getFromPayload, Nested&& getNested, FromNested&& getFromNested, T defaultValue) const
        {
            std::shared_ptr<TPayload> payload;
            if (GetPayload(payload))
                return getFromPayload(*payload);
            if (const std::shared_ptr<TAsset> asset = Asset())
                if (const auto* nested = getNested(*asset))
                    return getFromNested(*nested);
            return defaultValue;
        }

        // Gives back the reference's load when it has one; always forgets the asset and the
        // payload, so the next read looks them up again. A reference made from an asset has
        // neither asset nor a way to load one afterwards.
        void ReleaseAsset()
        {
            if (HasOperation())
                Engine::AssetRef::ReleaseAsset();
            m_Asset = nullptr;
            m_Payload = nullptr;
        }

        // "[GUID]", or "[GUID][sub-object]".
        std::string ToString() const
        {
            std::string text = "[" + Key() + "]";
            if (!SubObjectName().empty())
                text += "[" + SubObjectName() + "]";
            return text;
        }

    protected:
        mutable std::shared_ptr<TAsset> m_Asset;
        mutable std::shared_ptr<TPayload> m_Payload;
    };

    // A null reference is not set.
    template <typename TAsset, typename TPayload>
    bool IsSetSafe(const AssetReferenceWithPayload<TAsset, TPayload>* reference)
    {
        return reference != nullptr && reference->IsSet();
    }
} // namespace Scripts::Runtime
