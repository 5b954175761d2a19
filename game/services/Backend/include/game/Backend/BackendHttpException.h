#pragma once

#include "engine/net/HttpError.h"

#include <string>

namespace Scripts::Runtime::Backend
{
    // A backend answer outside 200-299. A transport error too, so that whoever catches those
    // catches this one.
    class BackendHttpException : public Engine::Net::HttpError
    {
    public:
        // The message is the status and the reason phrase: "404 Not Found".
        BackendHttpException(int statusCode, const std::string& reasonPhrase)
            : Engine::Net::HttpError(std::to_string(statusCode) + " " + reasonPhrase, 0), m_StatusCode(statusCode)
        {
        }

        int StatusCode() const { return m_StatusCode; }

    private:
        int m_StatusCode;
    };
} // namespace Scripts::Runtime::Backend
