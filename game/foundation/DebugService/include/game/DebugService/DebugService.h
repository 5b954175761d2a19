#pragma once

#include "engine/core/InsertionOrderedMap.h"
#include "engine/core/TypeInfo.h"
#include "game/DebugService/IDebugService.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::DebugService
{
    using KeyGroups = Engine::InsertionOrderedMap<std::string, std::vector<std::shared_ptr<KeyAction>>>;

    // The shipped debug menu: it exists so that lookups find one, and it ignores everything. A
    // menu that records derives from it, so the debug screen reads either.
    class DebugService : public IDebugService
    {
    public:
        ENGINE_DECLARE_BASES(DebugService, IDebugService);

        static constexpr bool AVAILABLE = false;

        bool IsEnabled() const override { return AVAILABLE; }
        void ShowScreen() override {}
        void CloseScreen() override {}
        void RegisterGenericKey(const std::string&, const std::string&, Engine::Delegate<void()>) override {}
        using IDebugService::RegisterGenericKey;
        void RegisterKeyAction(const std::string&, std::shared_ptr<KeyAction>) override {}
        void RegisterLabel(const std::string&, const std::string&) override {}
        void RemoveGroup(const std::string&) override {}

        virtual bool IsMainGroupTop() const { return false; }
        virtual void ShowMainGroup() {}
        // A new, empty table on every call.
        virtual KeyGroups GetGroups() const { return {}; }
    };
} // namespace Scripts::Runtime::DebugService
