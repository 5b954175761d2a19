#pragma once

#include <string>
#include <vector>

namespace Engine::Platform
{
    // The device's e-mail composer. The desktop stand-in sends nothing: it logs the subject and
    // the recipient and keeps the mail, so tests can see what would have been sent.
    class EmailComposer
    {
    public:
        struct Mail
        {
            std::string Recipient;
            std::string Subject;
            std::string Body;
        };

        static void Compose(const std::string& recipient, const std::string& subject, const std::string& body);

        // The mails composed since the last reset, oldest first.
        static std::vector<Mail> Composed();
        static void Reset();
    };
} // namespace Engine::Platform
