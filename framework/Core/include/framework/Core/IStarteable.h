/*
 * The container's Start pass calls OnStart on services that declare this base.
 */
#pragma once

namespace Korvel::Framework::Core
{
    class IStarteable
    {
    public:
        virtual ~IStarteable() = default;
        virtual void OnStart() = 0;
    };
} // namespace Korvel::Framework::Core
