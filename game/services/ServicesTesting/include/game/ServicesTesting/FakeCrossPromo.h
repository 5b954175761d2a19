#pragma once

#include "engine/reflect/Enum.h"
#include "game/Analytics/IZelvanCrossPromoService.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // Offers the one item a test sets, counts the apps in Installed as on the device and records what was
    // reported about the item, in order; each record raises its event with the item when it is the active one.
    class FakeCrossPromo final : public Scripts::Runtime::Analytics::IZelvanCrossPromoService
    {
    public:
        ENGINE_DECLARE_BASES(FakeCrossPromo, Scripts::Runtime::Analytics::IZelvanCrossPromoService);
        std::optional<Scripts::Runtime::Analytics::ZelvanCrossPromoItem> Active;
        std::vector<std::string> Calls;
        std::set<std::string> Installed;

        bool TryGetActivePromoItem(Scripts::Runtime::Analytics::ZelvanCrossPromoItem& item) override
        {
            if (Active)
                item = *Active;
            return Active.has_value();
        }
        void RecordImpression(const std::string& id,
                              Scripts::Runtime::Analytics::CrossPromoPlacement placement) override
        {
            Calls.push_back("impression " + id + " " + Engine::Reflect::EnumToString(placement));
            Raise(ImpressionShown, id);
        }
        void RecordImpressionClick(const std::string& id) override
        {
            Calls.push_back("click " + id);
            Raise(ImpressionClicked, id);
        }
        void RecordImpressionClose(const std::string& id) override
        {
            Calls.push_back("close " + id);
            Raise(ImpressionClosed, id);
        }
        void RecordInstallationClaimed(const std::string& id) override
        {
            Calls.push_back("claimed " + id);
            Raise(InstallationClaimed, id);
        }
        bool IsApplicationInstalled(const std::string& appId) override { return Installed.contains(appId); }

    private:
        void Raise(const Engine::Event<const Scripts::Runtime::Analytics::ZelvanCrossPromoItem&>& raised,
                   const std::string& id) const
        {
            if (Active && Active->Id == id)
                raised.Invoke(*Active);
        }
    };
} // namespace Scripts::Testing
