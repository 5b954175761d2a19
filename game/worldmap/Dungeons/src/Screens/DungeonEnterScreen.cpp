/*
 * Runs the popup in which a dungeon is unlocked and reports, once it closes, whether that
 * happened. Setup before a show resets the flag and the completion source, Unlock may set the
 * flag, and OnHide passes it on.
 */
#include "game/Dungeons/Screens/DungeonEnterScreen.h"

#include "game/Dungeons/IDungeonService.h"

namespace Scripts::Runtime::Dungeons
{
    void DungeonEnterScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_DungeonService = context.ServiceLocator().Get<IDungeonService>();
    }

    bool DungeonEnterScreen::Unlock()
    {
        DungeonData* dungeon = Data();
        if (dungeon == nullptr || m_DungeonService == nullptr || !m_DungeonService->UnlockDungeon(dungeon->ID))
            return false;
        m_Unlocked = true;
        return true;
    }

    Engine::Task<> DungeonEnterScreen::OnSetupBeforeShow(DungeonData* data)
    {
        m_Unlocked = false;
        // Each show gets a new source, since a completed one cannot carry a second result.
        m_Finished = std::make_shared<Engine::TaskCompletionSource<bool>>();
        return DataPopup::OnSetupBeforeShow(data);
    }

    void DungeonEnterScreen::OnHide(bool stayOnStack, bool isOnTop)
    {
        DataPopup::OnHide(stayOnStack, isOnTop);
        // Hidden under another screen it is still open.
        if (!stayOnStack)
            m_Finished->TrySetResult(m_Unlocked);
    }
} // namespace Scripts::Runtime::Dungeons
