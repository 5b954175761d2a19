/*
 * Turns status codes and exceptions into short names for error texts. One function looks a code up
 * in a fixed table, the other takes the runtime type of an exception and strips its namespaces.
 * Both have a fallback, so the caller gets a printable string for an unknown code or an error
 * without a type.
 */
#include "game/Backend/HttpStatusNames.h"

#include "engine/core/DescribeException.h"
#include "engine/core/TypeInfo.h"

#include <map>
#include <typeinfo>

namespace Scripts::Runtime::Backend
{
    // Names are written without spaces, as in 503 to "ServiceUnavailable". A code outside the
    // table comes back as its digits: 418 gives "418".
    std::string HttpStatusName(int statusCode)
    {
        // Built at the first call and shared by later ones; the language makes that first
        // initialisation thread-safe.
        static const std::map<int, const char*> names{
            {100, "Continue"},
            {101, "SwitchingProtocols"},
            {102, "Processing"},
            {103, "EarlyHints"},
            {200, "OK"},
            {201, "Created"},
            {202, "Accepted"},
            {203, "Non-AuthoritativeInformation"},
            {204, "NoContent"},
            {205, "ResetContent"},
            {206, "PartialContent"},
            {207, "MultiStatus"},
            {208, "AlreadyReported"},
            {226, "IMUsed"},
            {300, "MultipleChoices"},
            {301, "MovedPermanently"},
            {302, "Found"},
            {303, "SeeOther"},
            {304, "NotModified"},
            {305, "UseProxy"},
            {307, "TemporaryRedirect"},
            {308, "PermanentRedirect"},
            {400, "BadRequest"},
            {401, "Unauthorized"},
            {402, "PaymentRequired"},
            {403, "Forbidden"},
            {404, "NotFound"},
            {405, "MethodNotAllowed"},
            {406, "NotAcceptable"},
            {407, "ProxyAuthenticationRequired"},
            {408, "RequestTimeout"},
            {409, "Conflict"},
            {410, "Gone"},
            {411, "LengthRequired"},
            {412, "PreconditionFailed"},
            {413, "ContentTooLarge"},
            {414, "URITooLong"},
            {415, "UnsupportedMediaType"},
            {416, "RangeNotSatisfiable"},
            {417, "ExpectationFailed"},
            {421, "MisdirectedRequest"},
            {422, "UnprocessableContent"},
            {423, "Locked"},
            {424, "FailedDependency"},
            {426, "UpgradeRequired"},
            {428, "PreconditionRequired"},
            {429, "TooManyRequests"},
            {431, "RequestHeaderFieldsTooLarge"},
            {451, "UnavailableForLegalReasons"},
            {500, "InternalServerError"},
            {501, "NotImplemented"},
            {502, "BadGateway"},
            {503, "ServiceUnavailable"},
            {504, "GatewayTimeout"},
            {505, "HTTPVersionNotSupported"},
            {506, "VariantAlsoNegotiates"},
            {507, "InsufficientStorage"},
            {508, "LoopDetected"},
            {510, "NotExtended"},
            {511, "NetworkAuthenticationRequired"},
        };
        const auto found = names.find(statusCode);
        // Both branches become std::string, since one is a const char* and the other a string.
        return found != names.end() ? found->second : std::to_string(statusCode);
    }

    // Gives the unqualified type name, which does not depend on the error's message.
    std::string ErrorTypeName(const std::exception_ptr& error)
    {
        const std::type_info* type = Engine::ExceptionType(error);
        // No type can be told, for example when the pointer holds no std::type_info, so a general
        // name stands in.
        if (type == nullptr)
            return "Exception";
        const std::string name = Engine::DemangledName(*type);
        const size_t last = name.rfind("::");
        // The 2 skips the "::" itself: "Scripts::Runtime::Backend::BackendHttpException" becomes
        // "BackendHttpException". A type in the global namespace has no "::" and is returned
        // whole.
        return last == std::string::npos ? name : name.substr(last + 2);
    }
} // namespace Scripts::Runtime::Backend
