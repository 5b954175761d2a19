#pragma once

namespace Korvel::Framework::Core
{
    // An object that needs a dependency of type T is handed it through ProvideMe (a scene
    // root gives its components what they need before initialising them).
    template <typename T> class INeed
    {
    public:
        virtual ~INeed() = default;
        virtual void ProvideMe(T dependency) = 0;
    };
} // namespace Korvel::Framework::Core
