#pragma once

#include "framework/Mapping/Boxed.h"

// A conversion of one untyped value into another.
class IConverter
{
public:
    virtual ~IConverter() = default;
    virtual Korvel::Framework::Core::Helpers::Boxed Convert(
        const Korvel::Framework::Core::Helpers::Boxed& source) const = 0;
};
