#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "framework/AddressableUtils/AssetReferenceAuto.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Scripts::Runtime::Shop
{
    // The pictures an offer view loads for itself: its background and one per picture image.
    // Each holds one use of its reference until it is replaced or released; a load that ends
    // after its view or image went gives its use back at once.
    class OfferPictures
    {
    public:
        // Gives back the background's earlier use first.
        Engine::Task<> LoadBackground(Engine::ObjectRef<Engine::UI::Image> background, Engine::AssetRef reference,
                                      Engine::ObjectRef<Engine::Object> view);
        // Gives back that image's earlier use first.
        Engine::Task<> LoadPicture(Engine::UI::Image& image, Engine::AssetRef reference,
                                   Engine::ObjectRef<Engine::Object> view);
        void ReleaseAll();

    private:
        using CountedSprite = std::shared_ptr<::Utils::AssetReferenceSpriteAuto>;
        struct Uses
        {
            CountedSprite Background;
            std::map<uint64_t, CountedSprite> Pictures;
        };

        // The loads keep the uses alive, so one ending after its view was freed touches no view.
        std::shared_ptr<Uses> m_Uses = std::make_shared<Uses>();
    };
} // namespace Scripts::Runtime::Shop
