#pragma once

namespace Korvel::Framework::Core::Mapping
{
    // Maps values of two types into each other.
    template <typename TFrom, typename TTo> class IDataMapper
    {
    public:
        virtual ~IDataMapper() = default;
        virtual TTo Map(const TFrom& from) = 0;
        virtual TFrom Map(const TTo& to) = 0;
    };
} // namespace Korvel::Framework::Core::Mapping
