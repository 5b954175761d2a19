#pragma once

namespace Korvel::Framework::Shop
{
    // Something the shop sells, as an offer hands it out. Its price, events and purchase come
    // with the shop's products.
    class IGameProduct
    {
    public:
        virtual ~IGameProduct() = default;
    };
} // namespace Korvel::Framework::Shop
