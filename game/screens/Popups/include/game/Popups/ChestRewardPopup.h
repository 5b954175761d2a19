#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Popups/ChestRewardScreenData.h"

#include <vector>

namespace Scripts::Runtime::Rewards
{
    class IRewardAmountServiceFactory;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Announces rewards: one line per reward under the message, granted when shown unless they
    // were claimed already; the player's continue closes it.
    class ChestRewardPopup : public Korvel::Framework::Screens::ScreenView<ChestRewardPopup, ChestRewardScreenData>,
                             public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ChestRewardPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/ChestRewardPopup";

        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Engine::UI::Text> Message;
        // The parent of the reward lines.
        Engine::ObjectRef<Engine::SceneObject> RewardLines;

        const ChestRewardScreenData& Data() const { return m_Data; }
        // The texts of the lines of the current showing, in the rewards' order.
        std::vector<std::string> LineTexts() const;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Bound to the continue control.
        void Continue();

        // "x<amount>".
        static std::string LineText(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward);

    protected:
        Engine::Task<> OnSetupBeforeShow(ChestRewardScreenData data) override;

    private:
        void ShowLines();
        void Grant();

        // Grants the unclaimed rewards; without one each amount is named and skipped.
        Runtime::Rewards::IRewardAmountServiceFactory* m_RewardServiceFactory = nullptr;
        ChestRewardScreenData m_Data;
        std::vector<Engine::ObjectRef<Engine::UI::Text>> m_Lines;
    };
} // namespace Scripts::Runtime::Screens::Popups
