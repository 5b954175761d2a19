#pragma once

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"

#include <memory>
#include <string_view>

namespace Engine
{
    // The sprite the catalogue holds at the address, or null when it holds none there (content
    // without the baked pictures, as in module tests): an image left without one is not drawn.
    inline std::shared_ptr<Render::Sprite> CatalogSprite(std::string_view address)
    {
        if (address.empty() || !Catalog::Current().Contains(address))
            return nullptr;
        const auto asset = std::dynamic_pointer_cast<SpriteAsset>(Catalog::Current().LoadPinned(address));
        return asset != nullptr ? asset->Sprite() : nullptr;
    }
} // namespace Engine
