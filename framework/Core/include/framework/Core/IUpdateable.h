/*
 * The container gathers these during initialization and calls OnUpdate in its update pass.
 */
#pragma once

namespace Korvel::Framework::Core
{
    class IUpdateable
    {
    public:
        virtual ~IUpdateable() = default;
        virtual void OnUpdate() = 0;
    };
} // namespace Korvel::Framework::Core
