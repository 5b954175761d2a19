/*
 * Shows the active cross-promotion item in a popup and records how the player answers it. The
 * service from OnSetContexts supplies the item and takes the records; a run that reaches its end
 * records one impression followed by one click or one close, all under the same item id.
 */
#include "game/Commands/ScreenCommands/ShowCrossPromoOfferCommand.h"

#include "game/Analytics/IZelvanCrossPromoService.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Boothstrap::Commands
{
    using Screens::Popups::CrossPromoOfferPopup;

    ShowCrossPromoOfferCommand::ShowCrossPromoOfferCommand(int32_t priority, const Categories& categories,
                                                           ConditionPtr condition, bool repeatable, bool blocking,
                                                           bool important)
        : ShowScreenCommand(priority, categories, std::move(condition), repeatable, blocking, important)
    {
    }

    void ShowCrossPromoOfferCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        ShowScreenCommand::OnSetContexts(locator);
        m_ZelvanCrossPromoService = locator.Get<Analytics::IZelvanCrossPromoService>();
    }

    Engine::Task<> ShowCrossPromoOfferCommand::ShowScreen()
    {
        if (m_ZelvanCrossPromoService == nullptr)
            throw std::logic_error(CmdName() + " has no cross-promotion service to ask");
        Analytics::ZelvanCrossPromoItem item;
        const bool found = m_ZelvanCrossPromoService->TryGetActivePromoItem(item);
        // Having no active item is a normal end, reached before anything is recorded.
        if (!found)
            co_return;
        m_ZelvanCrossPromoService->RecordImpression(item.Id, Analytics::CrossPromoPlacement::OfferPopup);
        Korvel::Framework::Screens::IScreenHolder& holder = ScreenHolder();
        // The item is passed without being moved, because its id is needed again for the click or
        // close record.
        auto operation = holder.Show(CrossPromoOfferPopup::ID, item, true);
        CrossPromoOfferPopup* popup = co_await operation->WaitForShow();
        // Stays false when the popup did not come up, so that case is recorded as a close and the
        // impression above still gets its answer.
        bool claimed = false;
        if (popup != nullptr)
        {
            auto choice = popup->WaitForClaimOrClose();
            claimed = co_await choice;
        }
        if (claimed)
            m_ZelvanCrossPromoService->RecordImpressionClick(item.Id);
        else
            m_ZelvanCrossPromoService->RecordImpressionClose(item.Id);
        // Not awaited: the command ends while the popup leaves.
        holder.Close(CrossPromoOfferPopup::ID);
    }
} // namespace Scripts::Runtime::Boothstrap::Commands
