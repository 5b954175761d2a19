#pragma once

#include "framework/Commands/Command.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"

#include <memory>
#include <vector>

namespace Scripts::Cards
{
    class IMapPromotionService;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Boothstrap::Commands
{
    // The claim of a finished map promotion: its claim screen, then the upgrade of the promotion's
    // first card in the reward popup; the promotion records the claim once the popup has shown.
    class UnitPromotionCommand final : public Korvel::Framework::Commands::Command
    {
    public:
        using Categories = std::vector<::Scripts::Runtime::Commands::TutorialCommands::CommandCategories>;

        UnitPromotionCommand(int32_t priority, const Categories& categories,
                             std::shared_ptr<Korvel::Framework::Conditions::Condition> condition, int32_t promotionId);

        int32_t PromotionId() const { return m_MapPromotionID; }
        std::string_view TypeName() const override { return "UnitPromotionCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        Engine::Task<> OnExecuteAsync() override;

    private:
        int32_t m_MapPromotionID;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        ::Scripts::Cards::IMapPromotionService* m_MapPromotionService = nullptr;
    };
} // namespace Scripts::Runtime::Boothstrap::Commands
