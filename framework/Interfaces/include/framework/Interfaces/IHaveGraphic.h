#pragma once

#include <memory>

namespace Engine
{
    class SpriteAsset;
}

namespace Korvel::Framework::Core::Interfaces
{
    // Something shown with one picture (a reward's icon).
    class IHaveGraphic
    {
    public:
        virtual ~IHaveGraphic() = default;
        // None when there is nothing to show.
        virtual std::shared_ptr<Engine::SpriteAsset> Graphic() const = 0;
    };
} // namespace Korvel::Framework::Core::Interfaces
