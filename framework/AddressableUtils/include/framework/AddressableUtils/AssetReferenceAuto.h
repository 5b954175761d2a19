#pragma once

#include "engine/assets/AssetRef.h"

#include <cstdint>
#include <string>

namespace Utils
{
    // An asset reference that counts the users the loading helpers give it, and releases
    // the asset when the last one lets go, but only when it loaded the asset itself.
    class IAssetReference
    {
    public:
        virtual ~IAssetReference() = default;
        virtual void StartLoading() = 0;
        virtual void Loaded(bool dataLoad) = 0;
        virtual void UnloadAsset() = 0;
    };

    namespace detail
    {
        class CountedReference : public Engine::AssetRef, public IAssetReference
        {
        public:
            using Engine::AssetRef::AssetRef;

            // A loading helper begins a load through this reference.
            void StartLoading() override;
            // The helper's load ended: one more user; `dataLoad` when this reference's own
            // load brought the asset in.
            void Loaded(bool dataLoad) override;
            // One user fewer; at none, releases the asset if this reference loaded it.
            void UnloadAsset() override;

            int32_t References() const { return m_References; }
            bool HasLoadedItself() const { return m_Loaded; }
            int32_t LoadsInProgress() const { return m_Loading; }

        private:
            int32_t m_References = 0;
            bool m_Loaded = false;
            int32_t m_Loading = 0;
        };
    } // namespace detail

    class AssetReferenceAuto : public detail::CountedReference
    {
    public:
        using CountedReference::CountedReference;
    };

    // The same for a sprite reference (the sprite may be a named sub-object of its file).
    class AssetReferenceSpriteAuto : public detail::CountedReference
    {
    public:
        using CountedReference::CountedReference;
    };
} // namespace Utils
