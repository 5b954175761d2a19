#pragma once

#include "framework/Mapping/Boxed.h"

namespace Korvel::Framework::Core::Mapping
{
    // A mapper seen without its result type. (The typed mappers also have a Map with a
    // typed result for the same input, so the untyped form carries its own name.)
    template <typename TFrom> class IMapper
    {
    public:
        virtual ~IMapper() = default;
        virtual Helpers::Boxed MapObject(const TFrom& from) = 0;
    };

    // The root of the table mappers.
    template <typename TFrom> class BaseMapper : public IMapper<TFrom>
    {
    public:
        BaseMapper() = default;
    };
} // namespace Korvel::Framework::Core::Mapping
