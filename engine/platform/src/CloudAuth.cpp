/*
 * Signs a device in anonymously over HTTP, links a further account to the signed-in user and keeps
 * that user in memory. Sign-in has to come first: it stores the uid and token, and linking sends
 * the token as a bearer header. An unexpected status or a malformed answer is thrown as
 * std::runtime_error. The default authentication and database are also owned here, built on first
 * use over the current cloud address.
 */
#include "engine/platform/CloudAuth.h"

#include "CloudConnection.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/CloudDatabase.h"
#include "engine/platform/CloudSdk.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Engine::Platform
{
    namespace
    {
        // Long enough that the callers' own, shorter limits decide.
        constexpr double RequestTimeoutSeconds = 60.0;

        // Members are destroyed in reverse order, so at exit the database goes before the
        // authentication it points to.
        struct Defaults
        {
            std::unique_ptr<CloudAuth> Auth;
            std::unique_ptr<CloudDatabase> Database;
        };

        Defaults& DefaultInstances()
        {
            static Defaults defaults;
            return defaults;
        }
    } // namespace

    // User is empty until a sign-in succeeds, and again after SignOut.
    struct CloudAuth::Impl
    {
        explicit Impl(std::string baseUrl) : Client(std::move(baseUrl), RequestTimeoutSeconds) {}

        Net::HttpClient Client;
        std::optional<CloudUser> User;
    };

    namespace detail
    {
        void DropDefaultInstances()
        {
            Defaults& defaults = DefaultInstances();
            // The database goes first because it holds a raw pointer to the authentication.
            // References obtained earlier from either DefaultInstance end here.
            defaults.Database.reset();
            defaults.Auth.reset();
        }

        // Works on bytes, so a UTF-8 character of two bytes becomes two escapes. A slash cannot
        // split the segment: "a/b" gives "a%2Fb", where 0x2F yields the digits at 2 and 15.
        std::string EncodeSegment(const std::string& text)
        {
            static constexpr char digits[] = "0123456789ABCDEF";
            std::string encoded;
            // Unsigned, so that a byte above 0x7F shifts to an index from 8 to 15 and not to a
            // negative one.
            for (const unsigned char c : text)
            {
                const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                        c == '-' || c == '_' || c == '.' || c == '~';
                if (unreserved)
                    encoded += static_cast<char>(c);
                else
                {
                    encoded += '%';
                    encoded += digits[c >> 4];
                    encoded += digits[c & 0x0F];
                }
            }
            return encoded;
        }
    } // namespace detail

    // Uses the address set at the time of the first call; a change of address drops the instance,
    // and the next call builds another.
    CloudAuth& CloudAuth::DefaultInstance()
    {
        Defaults& defaults = DefaultInstances();
        if (!defaults.Auth)
            defaults.Auth = std::make_unique<CloudAuth>(CloudSdk::Address());
        return *defaults.Auth;
    }

    CloudDatabase& CloudDatabase::DefaultInstance()
    {
        Defaults& defaults = DefaultInstances();
        // Asking for the default authentication creates it if needed, so both instances work over
        // the same address.
        if (!defaults.Database)
            defaults.Database = std::make_unique<CloudDatabase>(CloudSdk::Address(), CloudAuth::DefaultInstance());
        return *defaults.Database;
    }

    CloudAuth::CloudAuth(std::string baseUrl) : m_Impl(std::make_shared<Impl>(std::move(baseUrl))) {}

    CloudAuth::~CloudAuth() = default;

    namespace
    {
        // The frame waits on the client's request; when the client goes first the request is
        // aborted and the frame dropped, so the raw pointer is never used after it.
        Task<> SignIn(CloudAuth::Impl* impl, std::string deviceId)
        {
            if (impl->Client.BaseAddress().empty())
                throw std::runtime_error("cloud sign-in: no cloud address is set");
            Net::HttpRequest request;
            request.Method = "POST";
            request.Url = "/cloud/auth/anonymous";
            request.ContentType = "application/json";
            request.Body = nlohmann::json{{"deviceId", deviceId}}.dump();
            const Net::HttpResponse response = co_await impl->Client.Send(std::move(request));
            if (response.StatusCode != 200)
                throw std::runtime_error("cloud sign-in: answered " + std::to_string(response.StatusCode));
            // With exceptions turned off, malformed text parses to a discarded value, which fails
            // the is_object test and is reported like a missing field.
            const nlohmann::json answer = nlohmann::json::parse(response.Body, nullptr, false);
            if (!answer.is_object() || !answer.contains("uid") || !answer["uid"].is_string() ||
                !answer.contains("token") || !answer["token"].is_string())
                throw std::runtime_error("cloud sign-in: the answer has no uid and token");
            // Assigned only after every check, so a failed sign-in leaves the previous user in
            // place.
            impl->User = CloudUser{answer["uid"].get<std::string>(), answer["token"].get<std::string>()};
        }

        Task<> Link(CloudAuth::Impl* impl, CloudAccountLink link)
        {
            if (impl->Client.BaseAddress().empty())
                throw std::runtime_error("cloud link: no cloud address is set");
            if (!impl->User)
                throw std::runtime_error("cloud link: nobody is signed in to the cloud");
            Net::HttpRequest request;
            request.Method = "POST";
            request.Url = "/cloud/link";
            request.ContentType = "application/json";
            // The token is copied into the request, so a sign-out while the answer is awaited does
            // not change what is sent.
            request.Headers.push_back({"Authorization", "Bearer " + impl->User->Token});
            request.Body = nlohmann::json{{"provider", link.Provider},
                                          {"userId", link.UserId},
                                          {"profileId", link.ProfileId},
                                          {"credential", link.Credential}}
                               .dump();
            const Net::HttpResponse response = co_await impl->Client.Send(std::move(request));
            // Only 204 counts as success here; even a 200 is refused.
            if (response.StatusCode != 204)
                throw std::runtime_error("cloud link: answered " + std::to_string(response.StatusCode));
        }
    } // namespace

    Task<> CloudAuth::SignInAnonymouslyAsync(std::string deviceId)
    {
        return SignIn(m_Impl.get(), std::move(deviceId));
    }

    Task<> CloudAuth::LinkAccountAsync(CloudAccountLink link)
    {
        return Link(m_Impl.get(), std::move(link));
    }

    // The reference leads into the live state, so it shows later sign-ins and sign-outs too.
    const std::optional<CloudUser>& CloudAuth::CurrentUser() const
    {
        return m_Impl->User;
    }

    void CloudAuth::SignOut()
    {
        // Purely local: no request is sent. A database using this object builds its later requests
        // without a bearer header.
        m_Impl->User.reset();
    }
} // namespace Engine::Platform
