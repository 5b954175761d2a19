/*
 * Shows a player's purchase tier and points in a debug label that is kept across scene loads and
 * rewritten in LateUpdate. The service is read through a stored pointer, so it has to live as long
 * as the view.
 */
#include "game/DebugConsole/PlayerPurchaseTierDebugView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/DebugService/DebugLabel.h"
#include "game/PurchaseTier/PurchaseTierService.h"

namespace Scripts::Runtime::DebugService
{
    PlayerPurchaseTierDebugView* PlayerPurchaseTierDebugView::Show(
        const Scripts::Runtime::Services::PurchaseTier::IPurchaseTierService* service)
    {
        // Checked before anything is created, so a null result leaves no stray object behind.
        Engine::World* world = Engine::World::Current();
        if (world == nullptr)
            return nullptr;
        auto* view =
            Engine::SceneObject::Create("PlayerPurchaseTierDebugView")->AddComponent<PlayerPurchaseTierDebugView>();
        view->m_PurchaseTierService = service;
        view->m_Label = BuildDebugLabel(*view->Owner(), LeadingSpace, Width);
        view->m_Label->SetText(view->LabelText());
        world->KeepAcrossLoads(view->Owner());
        return view;
    }

    std::string PlayerPurchaseTierDebugView::LabelText() const
    {
        // Without a service the label is empty; tier 3 with 120 points reads "T: 3 P: 120".
        if (m_PurchaseTierService == nullptr)
            return {};
        return "T: " + std::to_string(m_PurchaseTierService->GetPurchaseTier()) +
               " P: " + std::to_string(m_PurchaseTierService->GetPoints());
    }

    void PlayerPurchaseTierDebugView::LateUpdate()
    {
        // Polled, so a change needs no event to reach the label.
        if (m_Label.Get() != nullptr)
            m_Label->SetText(LabelText());
    }
} // namespace Scripts::Runtime::DebugService
