/*
 * Splits one pack download into a read side for callers and a write side for whoever brings the
 * reports. The request holds no state but the latest report: an update swaps the whole report and
 * the getters read through it again, so callers can poll one object and see the changes.
 */
#pragma once

#include "framework/AssetDelivery/AssetDeliveryTypes.h"

#include <cstdint>
#include <memory>

namespace Korvel::Framework::AssetDelivery
{
    // What callers read of one pack download.
    class IAssetDeliveryRequest
    {
    public:
        virtual ~IAssetDeliveryRequest() = default;
        virtual float Progress() const = 0;
        virtual bool IsDone() const = 0;
        virtual AssetDeliveryStatus Status() const = 0;
        virtual AssetDeliveryErrorCode Error() const = 0;
        virtual bool IsReady() const = 0;
        virtual bool Failed() const = 0;
        virtual bool IsCanceled() const = 0;
        virtual uint64_t BytesDownloaded() const = 0;
    };

    // Kept apart from the read side so that holders of an AssetDeliveryRequestPtr are not offered
    // a way to write. The delivery service reaches it by dynamic_cast and passes over requests
    // that lack it.
    class IAssetDeliveryRequestUpdateable
    {
    public:
        virtual ~IAssetDeliveryRequestUpdateable() = default;
        virtual void UpdateRequest(AssetPackInfoPtr assetPackInfo) = 0;
    };

    using AssetDeliveryRequestPtr = std::shared_ptr<IAssetDeliveryRequest>;

    // A request that reads the last report it was given.
    class AndroidAssetDeliveryRequest final : public IAssetDeliveryRequest, public IAssetDeliveryRequestUpdateable
    {
    public:
        // The report must not be null, since the getters read through it unchecked.
        explicit AndroidAssetDeliveryRequest(AssetPackInfoPtr assetPackInfo) : m_AssetPackInfo(std::move(assetPackInfo))
        {
        }

        // Bytes over size; 0 for a size of 0.
        float Progress() const override
        {
            // Worked out from the byte counts, not from the progress value a report is built with:
            // 30 of 120 bytes gives 0.25. Dividing the integers directly would give 0 for a
            // partial download.
            const uint64_t size = m_AssetPackInfo->Size();
            return size == 0 ? 0.0f : static_cast<float>(m_AssetPackInfo->BytesDownloaded()) / static_cast<float>(size);
        }
        bool IsDone() const override
        {
            const AssetDeliveryStatus status = Status();
            return status == AssetDeliveryStatus::Completed || status == AssetDeliveryStatus::Failed ||
                   status == AssetDeliveryStatus::Canceled;
        }
        AssetDeliveryStatus Status() const override { return m_AssetPackInfo->Status(); }
        AssetDeliveryErrorCode Error() const override { return m_AssetPackInfo->Error(); }
        bool IsReady() const override { return Status() == AssetDeliveryStatus::Completed; }
        bool Failed() const override { return Status() == AssetDeliveryStatus::Failed; }
        bool IsCanceled() const override { return Status() == AssetDeliveryStatus::Canceled; }
        uint64_t BytesDownloaded() const override { return m_AssetPackInfo->BytesDownloaded(); }

        // A null report is ignored.
        void UpdateRequest(AssetPackInfoPtr assetPackInfo) override
        {
            if (assetPackInfo)
                m_AssetPackInfo = std::move(assetPackInfo);
        }
        // The reference follows later updates; copy the pointer to hold on to one report.
        const AssetPackInfoPtr& Info() const { return m_AssetPackInfo; }

    private:
        AssetPackInfoPtr m_AssetPackInfo;
    };
} // namespace Korvel::Framework::AssetDelivery
