#pragma once

#include <exception>
#include <string>

namespace Scripts::Runtime::Backend
{
    // The status's standard reason phrase without its spaces ("NotFound", "ServiceUnavailable");
    // the number itself for a status without one.
    std::string HttpStatusName(int statusCode);

    // The simple name of an error's type ("OperationCanceled", "FormatError"), for codes and logs;
    // Engine::DescribeException gives the error's message.
    std::string ErrorTypeName(const std::exception_ptr& error);
} // namespace Scripts::Runtime::Backend
