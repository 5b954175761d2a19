/*
 * A scene component holding a read-only purchase tier service and a label, declared with a
 * per-frame LateUpdate override and a LabelText that builds its text without changing the view.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <string>

namespace Engine::UI
{
    class Text;
}

namespace Scripts::Runtime::Services::PurchaseTier
{
    class IPurchaseTierService;
}

namespace Scripts::Runtime::DebugService
{
    // The player's purchase tier and points on screen, "T: <tier> P: <points>", kept across
    // scene loads.
    class PlayerPurchaseTierDebugView : public Engine::Behaviour<PlayerPurchaseTierDebugView>
    {
    public:
        static constexpr float LeadingSpace = 10;
        static constexpr float Width = 150;

        static PlayerPurchaseTierDebugView* Show(
            const Scripts::Runtime::Services::PurchaseTier::IPurchaseTierService* service);

        std::string LabelText() const;

    protected:
        void LateUpdate() override;

    private:
        // A plain pointer, so the view does not own the service, which must outlive its use here.
        // It is null until set.
        const Scripts::Runtime::Services::PurchaseTier::IPurchaseTierService* m_PurchaseTierService = nullptr;
        Engine::ObjectRef<Engine::UI::Text> m_Label;
    };
} // namespace Scripts::Runtime::DebugService
