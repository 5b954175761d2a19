/*
 * Gives schedulers the shared handling of their setting asset: whether one is referenced, what to
 * log when its load fails, and how to let it go.
 */
#include "game/SpecialOffers/SpecialOfferScheduler.h"

#include "engine/assets/Catalog.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    namespace
    {
        const char* StatusName(Engine::AssetStatus status)
        {
            switch (status)
            {
            case Engine::AssetStatus::Pending:
                return "Pending";
            case Engine::AssetStatus::Succeeded:
                return "Succeeded";
            case Engine::AssetStatus::Failed:
                return "Failed";
            case Engine::AssetStatus::None:
                break;
            }
            return "None";
        }
    } // namespace

    bool SpecialOfferScheduler::HasSettingReference() const
    {
        const std::string& key = m_SettingReference.Key();
        // A key of blanks alone counts as no reference, and so does an empty one. The character is
        // taken as unsigned because isspace is undefined for negative values.
        return std::any_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) == 0; });
    }

    void SpecialOfferScheduler::ReportFailedLoad(const Engine::AssetOpBase& load)
    {
        const std::string& guid = m_SettingReference.Key();
        // The catalogue's own view of the key, for telling a missing entry from a broken file.
        const std::string address = Engine::Catalog::Current().Resolve(guid);
        // The locations figure is a flag, 0 or 1, for whether the catalogue resolved the key.
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<SpecialOfferScheduler>().Error(
            "[SpecialOffers] Setting load FAILED. guid={} status={} locationsInCatalog={} internalId={} exception={}",
            guid, StatusName(load.Status()), address.empty() ? 0 : 1, address.empty() ? "<none>" : address,
            load.Error());
        // Released last, once the load's status and error have been read for the log.
        ReleaseSettingAsset();
    }

    void SpecialOfferScheduler::ReleaseSettingAsset()
    {
        // Without an operation there is nothing to release, so repeated calls are harmless once it
        // is gone.
        if (m_SettingReference.HasOperation())
            m_SettingReference.ReleaseAsset();
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
