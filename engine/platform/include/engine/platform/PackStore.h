#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine::Platform
{
    // The store's own status codes of a pack download.
    enum class PackStatus : int32_t
    {
        Unknown = 0,
        Pending = 1,
        Downloading = 2,
        Transferring = 3,
        Completed = 4,
        Failed = 5,
        Canceled = 6,
        WaitingForWifi = 7,
        NotInstalled = 8,
    };

    // The store's own error codes.
    enum class PackError : int32_t
    {
        NoError = 0,
        AppUnavailable = -1,
        PackUnavailable = -2,
        InvalidRequest = -3,
        DownloadNotFound = -4,
        ApiNotAvailable = -5,
        NetworkError = -6,
        AccessDenied = -7,
        InsufficientStorage = -10,
        PlayStoreNotFound = -11,
        NetworkUnrestricted = -12,
        AppNotOwned = -13,
        InternalError = -100,
    };

    // One report of one pack's download, in the store's codes (kept as numbers: a store may
    // send codes this list does not name).
    struct PackState
    {
        std::string Name;
        int32_t Status = 0;
        uint64_t TotalBytes = 0;
        uint64_t BytesDownloaded = 0;
        // The store's transfer progress, 0 to 1.
        float TransferProgress = 0;
        int32_t Error = 0;
    };

    // A pack that is not on the device at start; its download is simulated.
    struct SimulatedPack
    {
        std::string Name;
        uint64_t Size = 1048576;
        // Real time the transfer takes.
        double Seconds = 1;
        // The download makes no progress until it is cancelled.
        bool Stalls = false;
        // The first this many downloads fail with Error.
        int32_t FailFirst = 0;
        PackError Error = PackError::NetworkError;
        // The download waits for Wi-Fi until the player allows mobile data.
        bool WaitsForWifi = false;
    };

    struct PackStoreOptions
    {
        // Where the packs' folders lie; empty: "packs" under the streaming assets.
        std::filesystem::path Folder;
        std::vector<SimulatedPack> NotInstalled;
        // The player's answer to the mobile-data question.
        bool MobileDataAllowed = true;
        // Downloads only record their callback; a test sends the reports with Deliver.
        bool Scripted = false;
    };

    // The store's asset-pack interface (stand-in). A pack is a folder "<Folder>/<pack>/",
    // installed from the start unless the options list it as not installed, in which case
    // its download is simulated. Reports arrive on the main thread, a frame after the call
    // at the earliest; every call writes a log line.
    class PackStore
    {
    public:
        using StateCallback = std::function<void(const PackState& state)>;

        static void Configure(PackStoreOptions options);
        // Back to the defaults, forgetting downloads and answers (test fixtures).
        static void Reset();

        // The pack's folder; empty while the pack is not on the device.
        static std::string GetPackLocation(const std::string& name);
        // Starts (or joins) the download of each pack; every change reaches the callback. An
        // installed pack reports completed; a pack that has no folder and is not listed fails
        // with PackUnavailable.
        static void Fetch(const std::vector<std::string>& names, StateCallback callback);
        // A running download reports canceled at its next step.
        static void Cancel(const std::vector<std::string>& names);
        // Asks the player whether downloads may use mobile data; the answer comes a frame later.
        static void ShowCellularDataConfirmation(std::function<void(bool allowed)> callback);

        // Sends a report to the callback of the pack's last download, as the store would.
        // False when the pack has none.
        static bool Deliver(const PackState& state);
        static int32_t FetchCount(const std::string& name);
        static int32_t CancelCount(const std::string& name);
    };
} // namespace Engine::Platform
