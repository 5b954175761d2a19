#pragma once

#include <cstdint>

namespace Korvel::Framework::Core::Interfaces
{
    // An integer identity (the template pool keeps its template key in it).
    class IIdentificable
    {
    public:
        virtual ~IIdentificable() = default;
        virtual int32_t Id() const = 0;
        virtual void SetId(int32_t id) = 0;
    };
} // namespace Korvel::Framework::Core::Interfaces
