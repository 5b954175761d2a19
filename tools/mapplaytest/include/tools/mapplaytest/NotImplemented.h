#pragma once

#include <stdexcept>
#include <string>

namespace Scripts::Editor::ZelvanGeodrift
{
    // What a play-test substitute raises for a request a single map scene never needs.
    class NotImplemented : public std::logic_error
    {
    public:
        explicit NotImplemented(const std::string& operation)
            : std::logic_error("The map play-test does not implement " + operation + ".")
        {
        }
    };
} // namespace Scripts::Editor::ZelvanGeodrift
