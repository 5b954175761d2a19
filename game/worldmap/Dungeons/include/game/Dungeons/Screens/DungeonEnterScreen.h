#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "framework/Core/IInitializable.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Dungeons/DungeonData.h"
#include "game/Popups/DataPopup.h"

#include <memory>

namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;

    // The entry of one dungeon, opened from its entrance on the map: the player unlocks the
    // dungeon here. Shown with the dungeon's record, which the dungeon service keeps.
    class DungeonEnterScreen : public Screens::Popups::DataPopup<DungeonEnterScreen, DungeonData*>,
                               public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Completes when the screen closes: true when the player unlocked the dungeon here.
        Engine::Task<bool> WaitToFinish() const { return m_Finished->GetTask(); }
        // The unlock button: pays and unlocks a Locked dungeon; false when it could not.
        bool Unlock();

    protected:
        Engine::Task<> OnSetupBeforeShow(DungeonData* data) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        IDungeonService* m_DungeonService = nullptr;
        bool m_Unlocked = false;
        std::shared_ptr<Engine::TaskCompletionSource<bool>> m_Finished =
            std::make_shared<Engine::TaskCompletionSource<bool>>();
    };
} // namespace Scripts::Runtime::Dungeons
