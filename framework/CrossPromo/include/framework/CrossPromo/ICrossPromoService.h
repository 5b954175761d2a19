#pragma once

#include "framework/CrossPromo/ICrossPromoItem.h"

#include <string>

namespace Korvel::Framework::CrossPromo
{
    template <ICrossPromoItem TItem> class ICrossPromoService
    {
    public:
        virtual ~ICrossPromoService() = default;
        // The first active item of the list, copied into `item`.
        virtual bool TryGetActivePromoItem(TItem& item) = 0;
        virtual bool IsApplicationInstalled(const std::string& appId) = 0;
    };
} // namespace Korvel::Framework::CrossPromo
