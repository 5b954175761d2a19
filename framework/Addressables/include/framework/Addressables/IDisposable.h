#pragma once

namespace Korvel::Framework::Addressables
{
    // Something that gives back what it holds when its user goes away.
    class IDisposable
    {
    public:
        virtual ~IDisposable() = default;
        virtual void Dispose() = 0;
    };
} // namespace Korvel::Framework::Addressables
