/*
 * Keeps the game's promotions and the install detector, and leaves it to a derived class to say
 * which item is active. A selection runs IsItemActive, then OnActiveItemSelected on the stored
 * item, then the copy to the caller. TryGetPromoItem hands out a pointer into the list instead, so
 * a change made through it stays in the service.
 */
#pragma once

#include "framework/CrossPromo/ICrossPromoInstallDetector.h"
#include "framework/CrossPromo/ICrossPromoService.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Framework::CrossPromo
{
    // Walks the promotions in list order (the game sorts it by priority) and offers the first
    // one the game calls active.
    template <ICrossPromoItem TItem> class CrossPromoServiceBase : public ICrossPromoService<TItem>
    {
    public:
        // std::invalid_argument without a detector.
        explicit CrossPromoServiceBase(std::unique_ptr<ICrossPromoInstallDetector> appInstallDetector)
            : m_AppInstallDetector(std::move(appInstallDetector))
        {
            // Checked once here, so IsApplicationInstalled can use the detector without a test of
            // its own.
            if (m_AppInstallDetector == nullptr)
                throw std::invalid_argument("appInstallDetector");
        }

        // Absent until the game sets it.
        const std::optional<std::vector<TItem>>& CrossPromoItems() const { return m_CrossPromoItems; }
        // Replacing the list leaves pointers from TryGetPromoItem dangling.
        void SetCrossPromoItems(std::optional<std::vector<TItem>> items) { m_CrossPromoItems = std::move(items); }

        bool TryGetActivePromoItem(TItem& item) override
        {
            // Clears what the caller passed in, so a false result comes with a default item. This
            // needs a default constructor, which ICrossPromoItem does not ask for.
            item = TItem{};
            if (!m_CrossPromoItems)
                return false;
            for (TItem& candidate : *m_CrossPromoItems)
            {
                if (!IsItemActive(candidate))
                    continue;
                // Runs before the copy, so what the hook changes in the stored item also reaches
                // the caller.
                OnActiveItemSelected(candidate);
                item = candidate;
                return true;
            }
            return false;
        }

        bool IsApplicationInstalled(const std::string& appId) override
        {
            return m_AppInstallDetector->IsApplicationInstalled(appId);
        }

        // The first item of that id; null when there is none.
        TItem* TryGetPromoItem(const std::string& promoItemId)
        {
            if (!m_CrossPromoItems)
                return nullptr;
            for (TItem& candidate : *m_CrossPromoItems)
                if (candidate.Id == promoItemId)
                    return &candidate;
            return nullptr;
        }

    protected:
        virtual bool IsItemActive(const TItem& item) const = 0;
        virtual void OnActiveItemSelected(TItem& /*activePromoItem*/) {}

        std::optional<std::vector<TItem>>& MutableCrossPromoItems() { return m_CrossPromoItems; }

    private:
        std::unique_ptr<ICrossPromoInstallDetector> m_AppInstallDetector;
        std::optional<std::vector<TItem>> m_CrossPromoItems;
    };
} // namespace Korvel::Framework::CrossPromo
