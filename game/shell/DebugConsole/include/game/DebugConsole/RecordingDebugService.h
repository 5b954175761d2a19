#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/TypeInfo.h"
#include "game/DebugService/DebugService.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::DebugService
{
    class DebugScreen;

    // A debug menu that keeps what is registered, group by group in the order the groups came,
    // and shows it on the debug screen (made from its template the first time it is shown).
    class RecordingDebugService : public DebugService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingDebugService, DebugService);

        bool IsEnabled() const override { return true; }
        void ShowScreen() override;
        void CloseScreen() override;
        void RegisterGenericKey(const std::string& group, const std::string& name,
                                Engine::Delegate<void()> callback) override;
        using IDebugService::RegisterGenericKey;
        void RegisterKeyAction(const std::string& group, std::shared_ptr<KeyAction> action) override;
        void RegisterLabel(const std::string& group, const std::string& text) override;
        void RemoveGroup(const std::string& group) override;
        KeyGroups GetGroups() const override { return m_Groups; }

        // The screen once shown; null before.
        DebugScreen* Screen() const { return m_Screen.Get(); }

    private:
        KeyGroups m_Groups;
        Engine::ObjectRef<DebugScreen> m_Screen;
    };
} // namespace Scripts::Runtime::DebugService
