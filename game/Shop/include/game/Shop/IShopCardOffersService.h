#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Scripts::Runtime::Shop
{
    // One set of card offers in the shop.
    class IShopCardOffersService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IShopCardOffersService, Korvel::Framework::Core::IService);

        // Tries to start the offers; true when they start.
        virtual bool TryToInit() = 0;
    };
} // namespace Scripts::Runtime::Shop
