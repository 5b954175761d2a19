#include "engine/core/DescribeException.h"

namespace Engine
{
    std::string DescribeException(const std::exception_ptr& error)
    {
        // Rethrowing an empty pointer is undefined, so it is answered first.
        if (!error)
            return "no error";
        try
        {
            std::rethrow_exception(error);
        }
        catch (const std::exception& known)
        {
            return known.what();
        }
        catch (...)
        {
            return "unknown error";
        }
    }

    const std::type_info* ExceptionType(const std::exception_ptr& error)
    {
        if (!error)
            return nullptr;
        try
        {
            std::rethrow_exception(error);
        }
        catch (const std::exception& known)
        {
            // A type_info lives as long as the program, so it outlasts the caught object.
            return &typeid(known);
        }
        catch (...)
        {
            return nullptr;
        }
    }
} // namespace Engine
