#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <cstdint>

namespace Engine::UI
{
    class Text;
}

namespace Scripts::Runtime::DebugService
{
    // The marker of the account override the developer picked: "AO: <n>", kept across scene loads.
    class AccountOverrideDebugView : public Engine::Behaviour<AccountOverrideDebugView>
    {
    public:
        static constexpr float LeadingSpace = 10;
        static constexpr float Width = 150;

        // A new marker for an id of 0 or more; none (null) for a negative one.
        static AccountOverrideDebugView* Show(int32_t id);

        int32_t AccountOverride() const { return m_AccountOverride; }

    protected:
        void LateUpdate() override;

    private:
        int32_t m_AccountOverride = -1;
        Engine::ObjectRef<Engine::UI::Text> m_Label;
    };
} // namespace Scripts::Runtime::DebugService
