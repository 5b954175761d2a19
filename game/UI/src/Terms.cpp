#include "Terms.h"

namespace Scripts::UI::Terms
{
    std::string Get(std::string_view term)
    {
        return std::string(term);
    }
} // namespace Scripts::UI::Terms
