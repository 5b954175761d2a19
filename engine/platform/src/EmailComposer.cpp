/*
 * Takes the place of a mail composer by logging each mail and keeping it in a process-wide list,
 * which callers read back or empty under one lock.
 */
#include "engine/platform/EmailComposer.h"

#include "engine/log/Log.h"

#include <mutex>

namespace Engine::Platform
{
    namespace
    {
        std::mutex s_Lock;
        std::vector<EmailComposer::Mail> s_Composed;
    } // namespace

    void EmailComposer::Compose(const std::string& recipient, const std::string& subject, const std::string& body)
    {
        Engine::Log::Get("Engine.Platform.EmailComposer")
            .Info("Would open the mail composer: '{}' to {} ({} bytes of text).", subject, recipient, body.size());
        std::lock_guard lock(s_Lock);
        s_Composed.push_back({recipient, subject, body});
    }

    // Returns a copy made under the lock, so a caller can walk it while another thread composes.
    std::vector<EmailComposer::Mail> EmailComposer::Composed()
    {
        std::lock_guard lock(s_Lock);
        return s_Composed;
    }

    void EmailComposer::Reset()
    {
        std::lock_guard lock(s_Lock);
        s_Composed.clear();
    }
} // namespace Engine::Platform
