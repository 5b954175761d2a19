#pragma once

#include <memory>

namespace Engine::Render
{
    class Sprite;
}

namespace Korvel::Framework::Core::Interfaces
{
    // Something shown with one picture (a reward's icon).
    class IHaveGraphic
    {
    public:
        virtual ~IHaveGraphic() = default;
        // None when there is nothing to show.
        virtual std::shared_ptr<Engine::Render::Sprite> Graphic() const = 0;
    };
} // namespace Korvel::Framework::Core::Interfaces
