#pragma once

namespace Engine::UI
{
    class Image;
}

namespace Korvel::Framework::MetaRewards
{
    // Lets a preview restyle the image that shows it (a card's rarity colour).
    class IImageDecorator
    {
    public:
        virtual ~IImageDecorator() = default;
        virtual void Decorate(Engine::UI::Image& image) const = 0;
    };
} // namespace Korvel::Framework::MetaRewards
