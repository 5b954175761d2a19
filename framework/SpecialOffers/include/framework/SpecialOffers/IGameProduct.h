#pragma once

namespace Korvel::Framework::Shop
{
    // Something the shop sells, as an offer hands it out; an offer only holds and passes it on.
    class IGameProduct
    {
    public:
        virtual ~IGameProduct() = default;
    };
} // namespace Korvel::Framework::Shop
