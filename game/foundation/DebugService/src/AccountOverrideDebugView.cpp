/*
 * Shows an account override id in a debug label that is kept across loads. Show builds the object
 * and its label, and LateUpdate then rewrites the text from the stored id.
 */
#include "game/DebugService/AccountOverrideDebugView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/DebugService/DebugLabel.h"

#include <string>

namespace Scripts::Runtime::DebugService
{
    AccountOverrideDebugView* AccountOverrideDebugView::Show(int32_t id)
    {
        Engine::World* world = Engine::World::Current();
        // Checked before anything is created, so a refused call leaves no object behind. Zero is
        // an accepted id.
        if (id < 0 || world == nullptr)
            return nullptr;
        auto* view = Engine::SceneObject::Create("AccountOverrideDebugView")->AddComponent<AccountOverrideDebugView>();
        view->m_AccountOverride = id;
        view->m_Label = BuildDebugLabel(*view->Owner(), LeadingSpace, Width);
        view->m_Label->SetText("AO: " + std::to_string(id));
        world->KeepAcrossLoads(view->Owner());
        return view;
    }

    void AccountOverrideDebugView::LateUpdate()
    {
        if (m_Label.Get() != nullptr)
            m_Label->SetText("AO: " + std::to_string(m_AccountOverride));
    }
} // namespace Scripts::Runtime::DebugService
