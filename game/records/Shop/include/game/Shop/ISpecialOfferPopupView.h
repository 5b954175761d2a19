#pragma once

namespace Scripts::Runtime::Shop
{
    // Marks the special-offer popup, which sits above the offer views: a video offer view inside it
    // plays its intro with sound.
    class ISpecialOfferPopupView
    {
    public:
        virtual ~ISpecialOfferPopupView() = default;
    };
} // namespace Scripts::Runtime::Shop
