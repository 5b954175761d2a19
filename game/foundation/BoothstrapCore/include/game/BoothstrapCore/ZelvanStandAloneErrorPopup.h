#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Localization/TextReference.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    // The one error popup outside the screen stack, shared by any number of requesters. Each
    // requester keeps at most one entry; the entry with the highest priority is on display,
    // and the popup is visible exactly while an entry exists.
    class ZelvanStandAloneErrorPopup : public Engine::Behaviour<ZelvanStandAloneErrorPopup>
    {
    public:
        using TextReference = Korvel::Framework::Core::Localization::TextReference;

        struct Entry
        {
            // Who pushed the entry; entries are matched by this address.
            const void* Instigator = nullptr;
            int32_t Priority = 0;
            TextReference Caption;
            TextReference Message;
            // Without one the retry button is hidden.
            std::function<void()> RetryCallback;
        };

        // Replaces the instigator's entry and any entry of the same priority.
        void Push(const void* instigator, int32_t priority, TextReference caption, TextReference message,
                  std::function<void()> retryCallback = {});
        void Pop(const void* instigator);

        const Entry* CurrentEntry() const { return m_CurrentEntry->has_value() ? &**m_CurrentEntry : nullptr; }
        const std::vector<Entry>& Entries() const { return *m_Entries; }

        // Designer fields.
        Engine::ObjectRef<Engine::UI::Text> m_CaptionLabel;
        Engine::ObjectRef<Engine::UI::Text> m_MessageLabel;
        Engine::ObjectRef<Engine::UI::Button> m_RetryButton;

    protected:
        void Awake() override;
        void OnDestroy() override;

    private:
        void Refresh();
        void OnRetryPressed();

        Engine::Transient<std::vector<Entry>> m_Entries;
        Engine::Transient<std::optional<Entry>> m_CurrentEntry;
        Engine::Transient<bool> m_Wired;
    };
} // namespace Scripts::Runtime::Boothstrap

#include "engine/reflect/Describe.h"

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup>()
{
    using T = Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup;
    return Record<T>("ZelvanStandAloneErrorPopup")
        .Field("m_CaptionLabel", &T::m_CaptionLabel)
        .Field("m_MessageLabel", &T::m_MessageLabel)
        .Field("m_RetryButton", &T::m_RetryButton);
}
