/*
 * Turns a JSON settings file into a PlatformSettings value and hands its parts to the engine, ads
 * and cloud-save code that use them. Load reads the file and passes its text to Parse, which
 * checks the type of each value it takes, and the range of the numbers, before storing it.
 * ApplyEnvironment then lets environment variables replace a few addresses on that same value. Set
 * publishes the result: it configures the other components and keeps a copy that Current returns.
 * Because Set hands the values on at once, ApplyEnvironment has to run on the object before Set
 * does. Reset puts the defaults back in the same places.
 */
#include "game/Boothstrap/PlatformSettings.h"

#include "engine/platform/Device.h"
#include "engine/reflect/Json.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Ads/AdsConfig.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        using Json = Engine::Reflect::Json::Any;

        // The one shared copy behind Current, Set and Reset. It is a function-local static, built
        // with the defaults on first use, so code that runs during static initialization can
        // already ask for it.
        PlatformSettings& Stored()
        {
            static PlatformSettings settings;
            return settings;
        }

        // Looks up an optional member. A missing key and an explicit null both give a null
        // pointer, so the caller's field keeps its default in either case. A parent that is not an
        // object throws, with `where` naming it. The returned pointer points into `object` and is
        // valid only as long as that JSON value lives unchanged.
        const Json* Member(const Json& object, const char* name, const char* where)
        {
            if (!object.is_object())
                throw std::runtime_error(std::string(where) + " is not an object");
            auto found = object.find(name);
            return found != object.end() && !found->is_null() ? &*found : nullptr;
        }

        std::string Text(const Json& value, const std::string& where)
        {
            if (!value.is_string())
                throw std::runtime_error(where + " is not a text");
            return value.get<std::string>();
        }

        // Accepts integers only, and both bounds are inclusive. With min 1 and max 16384, as for
        // the window size, 1 and 16384 pass while 0 and 16385 throw. A fraction such as 2.5 is
        // refused rather than rounded. Callers pick bounds that fit the field they cast the result
        // to.
        int64_t Whole(const Json& value, const std::string& where, int64_t min, int64_t max)
        {
            if (!value.is_number_integer())
                throw std::runtime_error(where + " is not a whole number");
            const int64_t number = value.get<int64_t>();
            if (number < min || number > max)
                throw std::runtime_error(where + " is out of range");
            return number;
        }

        bool Flag(const Json& value, const std::string& where)
        {
            if (!value.is_boolean())
                throw std::runtime_error(where + " is not true or false");
            return value.get<bool>();
        }

        // The counterpart of Whole for fractions: it takes integers as well as decimals, so both 3
        // and 0.25 are accepted where a double is stored.
        double Number(const Json& value, const std::string& where, double min, double max)
        {
            if (!value.is_number())
                throw std::runtime_error(where + " is not a number");
            const double number = value.get<double>();
            // Written as a negated "inside the range" test because NaN fails both comparisons:
            // this form rejects it, while `number < min || number > max` would let it through.
            if (!(number >= min && number <= max))
                throw std::runtime_error(where + " is out of range");
            return number;
        }

        // Fills the two keys on the settings and the options of the simulated mediation and
        // offerwall through the references below. Each member is optional and only overwrites its
        // field when present. The first bad value throws, which makes Parse give up the whole
        // result.
        void ParseAds(const Json& ads, PlatformSettings& settings)
        {
            auto& mediation = settings.AdMediation;
            auto& offerwall = settings.Offerwall;
            if (const Json* key = Member(ads, "appKey", "ads"))
                settings.AdsAppKey = Text(*key, "ads.appKey");
            if (const Json* key = Member(ads, "offerwallKey", "ads"))
                settings.OfferwallKey = Text(*key, "ads.offerwallKey");
            if (const Json* ready = Member(ads, "rewardedReady", "ads"))
                mediation.RewardedReady = Flag(*ready, "ads.rewardedReady");
            if (const Json* ready = Member(ads, "interstitialReady", "ads"))
                mediation.InterstitialReady = Flag(*ready, "ads.interstitialReady");
            if (const Json* capped = Member(ads, "cappedPlacements", "ads"))
            {
                // The array type is checked before indexing, and each entry carries its index into
                // the error text: a number in third place is reported as "ads.cappedPlacements[2]
                // is not a text".
                if (!capped->is_array())
                    throw std::runtime_error("ads.cappedPlacements is not an array");
                for (size_t i = 0; i < capped->size(); ++i)
                    mediation.CappedPlacements.push_back(
                        Text((*capped)[i], "ads.cappedPlacements[" + std::to_string(i) + "]"));
            }
            if (const Json* fails = Member(ads, "rewardedLoadFails", "ads"))
                mediation.RewardedLoadFails = Flag(*fails, "ads.rewardedLoadFails");
            if (const Json* fails = Member(ads, "interstitialLoadFails", "ads"))
                mediation.InterstitialLoadFails = Flag(*fails, "ads.interstitialLoadFails");
            if (const Json* fails = Member(ads, "bannerLoadFails", "ads"))
                mediation.BannerLoadFails = Flag(*fails, "ads.bannerLoadFails");
            if (const Json* revenue = Member(ads, "revenue", "ads"))
                mediation.Revenue = Number(*revenue, "ads.revenue", 0, 1000);
            if (const Json* seconds = Member(ads, "videoSeconds", "ads"))
                mediation.VideoSeconds = Number(*seconds, "ads.videoSeconds", 0, 600);
            if (const Json* android = Member(ads, "runsOnAndroid", "ads"))
                mediation.RunsOnAndroid = Flag(*android, "ads.runsOnAndroid");
            if (const Json* worker = Member(ads, "workerThread", "ads"))
            {
                // One flag drives both SDKs, so mediation and offerwall deliver their callbacks
                // the same way whenever the file states it. Without the flag each keeps its own
                // default.
                const auto delivery = Flag(*worker, "ads.workerThread") ? Engine::Platform::SdkDelivery::WorkerThread
                                                                        : Engine::Platform::SdkDelivery::MainThread;
                mediation.Delivery = delivery;
                offerwall.Delivery = delivery;
            }
            if (const Json* fails = Member(ads, "offerwallConnectFails", "ads"))
                offerwall.ConnectFails = Flag(*fails, "ads.offerwallConnectFails");
            // Capped at INT32_MAX although Whole works in 64 bits, so a larger amount is refused
            // here.
            if (const Json* earned = Member(ads, "offerwallCurrencyEarned", "ads"))
                offerwall.CurrencyEarned = Whole(*earned, "ads.offerwallCurrencyEarned", 0, INT32_MAX);
        }

        // Maps the name in the file to the enum value by exact, case-sensitive comparison:
        // "NetworkError" matches, "networkerror" throws. A new PackError value can be used in the
        // file only after it is added to this table.
        Engine::Platform::PackError ParsePackError(const std::string& text, const std::string& where)
        {
            using Engine::Platform::PackError;
            static const std::pair<const char*, PackError> names[] = {
                {"AppUnavailable", PackError::AppUnavailable},
                {"PackUnavailable", PackError::PackUnavailable},
                {"InvalidRequest", PackError::InvalidRequest},
                {"DownloadNotFound", PackError::DownloadNotFound},
                {"ApiNotAvailable", PackError::ApiNotAvailable},
                {"NetworkError", PackError::NetworkError},
                {"AccessDenied", PackError::AccessDenied},
                {"InsufficientStorage", PackError::InsufficientStorage},
                {"PlayStoreNotFound", PackError::PlayStoreNotFound},
                {"NetworkUnrestricted", PackError::NetworkUnrestricted},
                {"AppNotOwned", PackError::AppNotOwned},
                {"InternalError", PackError::InternalError},
            };
            for (const auto& [name, error] : names)
                if (text == name)
                    return error;
            throw std::runtime_error(where + " is not a store error name");
        }

        bool Switch(const Json& value, const std::string& where)
        {
            if (!value.is_boolean())
                throw std::runtime_error(where + " is not true or false");
            return value.get<bool>();
        }

        // Reads one entry of assetDelivery.notInstalled. `where` is the path of that entry, for
        // example "assetDelivery.notInstalled[0]", and is extended per field so that an error
        // points at the exact value. Only the name is required.
        Engine::Platform::SimulatedPack ParseSimulatedPack(const Json& entry, const std::string& where)
        {
            Engine::Platform::SimulatedPack pack;
            if (const Json* name = Member(entry, "name", where.c_str()))
                pack.Name = Text(*name, where + ".name");
            // Tested on the result instead of on the lookup, so an explicit empty string is
            // refused just like an absent name.
            if (pack.Name.empty())
                throw std::runtime_error(where + ".name is missing");
            // The lower bound of 0 makes the cast to unsigned lossless.
            if (const Json* size = Member(entry, "size", where.c_str()))
                pack.Size = static_cast<uint64_t>(Whole(*size, where + ".size", 0, INT64_MAX));
            // Stored as a double but read as a whole number: 90 is accepted, 2.5 is refused, and
            // the limit is one hour.
            if (const Json* seconds = Member(entry, "seconds", where.c_str()))
                pack.Seconds = static_cast<double>(Whole(*seconds, where + ".seconds", 0, 3600));
            if (const Json* stalls = Member(entry, "stalls", where.c_str()))
                pack.Stalls = Switch(*stalls, where + ".stalls");
            if (const Json* failFirst = Member(entry, "failFirst", where.c_str()))
                pack.FailFirst = static_cast<int32_t>(Whole(*failFirst, where + ".failFirst", 0, 1000));
            if (const Json* error = Member(entry, "error", where.c_str()))
                pack.Error = ParsePackError(Text(*error, where + ".error"), where + ".error");
            if (const Json* wifi = Member(entry, "waitsForWifi", where.c_str()))
                pack.WaitsForWifi = Switch(*wifi, where + ".waitsForWifi");
            return pack;
        }
    } // namespace

    // Builds the settings from defaults and overwrites what the text provides. Keys it does not
    // look up are ignored, so a misspelt key leaves the default in place without an error.
    // Failures leave as std::runtime_error at the first bad value; the half-filled local is
    // dropped and the caller never sees it.
    PlatformSettings PlatformSettings::Parse(std::string_view text)
    {
        Json json;
        try
        {
            json = Json::parse(text.begin(), text.end());
        }
        catch (const std::exception& error)
        {
            // Without the library's "[json.exception.parse_error.101] " tag: the line is for people.
            std::string_view reason = error.what();
            // For "[json.exception.parse_error.101] parse error ..." the "] " is found at index
            // 31, so 33 characters go and the text starts at "parse error". A message without that
            // shape is kept whole. Only the view moves, so the characters still belong to `error`
            // and are copied into the new exception inside this handler.
            if (reason.starts_with('[') && reason.find("] ") != std::string_view::npos)
                reason.remove_prefix(reason.find("] ") + 2);
            throw std::runtime_error("not valid JSON: " + std::string(reason));
        }
        PlatformSettings settings;
        // This first lookup also checks the top level: valid JSON such as `[]` or `5` throws "the
        // file is not an object" here.
        if (const Json* window = Member(json, "window", "the file"))
        {
            if (const Json* title = Member(*window, "title", "window"))
                settings.WindowTitle = Text(*title, "window.title");
            // The range keeps the cast to int lossless and rules out a zero or negative window
            // size.
            if (const Json* width = Member(*window, "width", "window"))
                settings.WindowWidth = static_cast<int>(Whole(*width, "window.width", 1, 16384));
            if (const Json* height = Member(*window, "height", "window"))
                settings.WindowHeight = static_cast<int>(Whole(*height, "window.height", 1, 16384));
        }
        if (const Json* connectivity = Member(json, "connectivity", "the file"))
        {
            if (const Json* probes = Member(*connectivity, "probes", "connectivity"))
            {
                if (!probes->is_array())
                    throw std::runtime_error("connectivity.probes is not an array");
                // Addresses are appended in file order, and one entry that is not a string fails
                // the whole file.
                for (size_t i = 0; i < probes->size(); ++i)
                    settings.ProbeAddresses.push_back(
                        Text((*probes)[i], "connectivity.probes[" + std::to_string(i) + "]"));
            }
        }
        if (const Json* backend = Member(json, "backend", "the file"))
        {
            if (const Json* url = Member(*backend, "baseUrl", "backend"))
                settings.BackendBaseUrl = Text(*url, "backend.baseUrl");
            if (const Json* project = Member(*backend, "projectId", "backend"))
                settings.BackendProjectId = Text(*project, "backend.projectId");
        }
        if (const Json* shop = Member(json, "shop", "the file"))
            if (const Json* url = Member(*shop, "exchangeBaseUrl", "shop"))
                settings.ExchangeBaseUrl = Text(*url, "shop.exchangeBaseUrl");
        if (const Json* promo = Member(json, "promo", "the file"))
            if (const Json* url = Member(*promo, "baseUrl", "promo"))
                settings.PromoBaseUrl = Text(*url, "promo.baseUrl");
        // A value of 0 is allowed; it is the same value that Reset hands to Device.
        if (const Json* device = Member(json, "device", "the file"))
            if (const Json* memory = Member(*device, "systemMemoryMb", "device"))
                settings.SystemMemoryMb = Whole(*memory, "device.systemMemoryMb", 0, INT64_MAX);
        if (const Json* cloud = Member(json, "cloud", "the file"))
        {
            if (const Json* url = Member(*cloud, "baseUrl", "cloud"))
                settings.Cloud.BaseUrl = Text(*url, "cloud.baseUrl");
            if (const Json* salt = Member(*cloud, "salt", "cloud"))
                settings.Cloud.Salt = Text(*salt, "cloud.salt");
        }
        if (const Json* delivery = Member(json, "assetDelivery", "the file"))
        {
            if (const Json* allowed = Member(*delivery, "mobileDataAllowed", "assetDelivery"))
            {
                if (!allowed->is_boolean())
                    throw std::runtime_error("assetDelivery.mobileDataAllowed is not true or false");
                settings.PackStore.MobileDataAllowed = allowed->get<bool>();
            }
            // The packs are parsed one by one into the pack store options, which reach the store
            // only when Set calls Configure.
            if (const Json* packs = Member(*delivery, "notInstalled", "assetDelivery"))
            {
                if (!packs->is_array())
                    throw std::runtime_error("assetDelivery.notInstalled is not an array");
                for (size_t i = 0; i < packs->size(); ++i)
                    settings.PackStore.NotInstalled.push_back(
                        ParseSimulatedPack((*packs)[i], "assetDelivery.notInstalled[" + std::to_string(i) + "]"));
            }
        }
        if (const Json* ads = Member(json, "ads", "the file"))
            ParseAds(*ads, settings);
        return settings;
    }

    // Does not pass parse errors on: an unreadable file or a refused text is logged and answered
    // with the defaults, so the caller always has a usable value. The result is only returned, not
    // published; that takes a call to Set.
    PlatformSettings PlatformSettings::Load(const std::filesystem::path& file)
    {
        // Binary mode hands the bytes to the parser as they are, without newline translation.
        std::ifstream in(file, std::ios::binary);
        if (!in)
        {
            LoggingConfiguration::GetLogger<PlatformSettings>().Error(
                "Platform settings: cannot read {}; using the defaults.", file.string());
            return PlatformSettings();
        }
        std::ostringstream text;
        text << in.rdbuf();
        try
        {
            // All or nothing: if window.width is 0, for example, Parse throws and the valid
            // backend and cloud values of the same file are given up too.
            return Parse(text.str());
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<PlatformSettings>().Error("Platform settings: {}: {}; using the defaults.",
                                                                      file.string(), error.what());
            return PlatformSettings();
        }
    }

    // Overrides single fields of this object. A variable that is unset or empty changes nothing,
    // so an empty value cannot be used to clear an address from the file.
    void PlatformSettings::ApplyEnvironment()
    {
        if (const char* backend = std::getenv("ZELVAN_BACKEND_URL"); backend != nullptr && backend[0] != '\0')
            BackendBaseUrl = backend;
        if (const char* cloud = std::getenv("ZELVAN_CLOUD_URL"); cloud != nullptr && cloud[0] != '\0')
            Cloud.BaseUrl = cloud;
        if (const char* exchange = std::getenv("ZELVAN_EXCHANGE_URL"); exchange != nullptr && exchange[0] != '\0')
            ExchangeBaseUrl = exchange;
        // Handled last because a missing list returns from the method; an override added below
        // this point would be skipped in that case.
        const char* urls = std::getenv("ZELVAN_PROBE_URLS");
        if (urls == nullptr || urls[0] == '\0')
            return;
        std::vector<std::string> addresses;
        std::string_view rest(urls);
        // Splits at commas and drops empty parts. For "a,,b" the passes take "a", then an empty
        // part that is skipped, then "b", giving two addresses. Spaces are not trimmed and become
        // part of the address.
        while (!rest.empty())
        {
            const size_t comma = rest.find(',');
            // With no comma left, `comma` is npos and substr returns the whole remainder, which is
            // the last address.
            std::string_view one = rest.substr(0, comma);
            if (!one.empty())
                addresses.emplace_back(one);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        // A value made only of commas yields no address and leaves the list as it was. Otherwise
        // the list is replaced, not extended.
        if (!addresses.empty())
            ProbeAddresses = std::move(addresses);
    }

    // Returns a reference to the shared copy, not a snapshot: a later Set or Reset changes what it
    // shows. Copy the settings to keep the values of one moment.
    const PlatformSettings& PlatformSettings::Current()
    {
        return Stored();
    }

    // Takes the settings by value so the caller's object stays its own. A new group of options
    // that another component needs has to be handed over here and undone in Reset.
    void PlatformSettings::Set(PlatformSettings settings)
    {
        Firebase::CloudSaveSettings::Set(settings.Cloud);
        Engine::Platform::Device::SetSystemMemorySizeMb(settings.SystemMemoryMb);
        Engine::Platform::PackStore::Configure(settings.PackStore);
        Korvel::Ads::AdsConfig::SetKeys(settings.AdsAppKey, settings.OfferwallKey);
        Engine::Platform::AdMediation::Configure(settings.AdMediation);
        Engine::Platform::OfferwallSdk::Configure(settings.Offerwall);
        // The move comes last because the calls above still read from `settings`.
        Stored() = std::move(settings);
    }

    // Mirrors Set step by step, so that no component keeps options from an earlier Set while
    // Current already shows the defaults.
    void PlatformSettings::Reset()
    {
        Firebase::CloudSaveSettings::Reset();
        Engine::Platform::Device::SetSystemMemorySizeMb(0);
        Engine::Platform::PackStore::Reset();
        Korvel::Ads::AdsConfig::SetKeys("", "");
        Engine::Platform::AdMediation::Reset();
        Engine::Platform::OfferwallSdk::Reset();
        Stored() = PlatformSettings();
    }
} // namespace Scripts::Runtime::Boothstrap
