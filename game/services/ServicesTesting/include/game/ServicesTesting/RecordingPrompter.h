#pragma once

#include "game/BoothstrapCore/INoInternetPrompter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    using Scripts::Runtime::Boothstrap::NoInternetPrompt;

    // Keeps prompts the way the stand-alone error popup does: one entry per instigator and per
    // priority, the highest on display, Retry taking the shown entry before its callback runs.
    class RecordingPrompter final : public Scripts::Runtime::Boothstrap::INoInternetPrompter
    {
    public:
        struct Entry
        {
            const void* Instigator;
            NoInternetPrompt Prompt;
        };

        void Push(const void* instigator, const NoInternetPrompt& prompt) override
        {
            Shown.push_back(prompt);
            std::erase_if(m_Entries, [&](const Entry& entry)
                          { return entry.Instigator == instigator || entry.Prompt.Priority == prompt.Priority; });
            m_Entries.push_back({instigator, prompt});
        }

        void Pop(const void* instigator) override
        {
            Popped.push_back(instigator);
            std::erase_if(m_Entries, [&](const Entry& entry) { return entry.Instigator == instigator; });
        }

        bool IsUp() const { return !m_Entries.empty(); }

        void PressRetry()
        {
            if (m_Entries.empty())
                return;
            const Entry shown = m_Entries.back();
            Pop(shown.Instigator);
            if (shown.Prompt.RetryCallback)
                shown.Prompt.RetryCallback();
        }

        // Every prompt pushed, in order.
        std::vector<NoInternetPrompt> Shown;
        // Every instigator withdrawn, in order.
        std::vector<const void*> Popped;

    private:
        std::vector<Entry> m_Entries;
    };
} // namespace Scripts::Testing
