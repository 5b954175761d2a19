/*
 * Turns failed pack downloads and failed bundle loads into a prompt, with a retry where one makes
 * sense. DownloadFailed finds the provider by pack name, while HandleLoadError, installed in the
 * catalogue, classifies an exception on the spot and posts ProcessLoadError to the main thread.
 * Both routes end in ShowError, which picks the text by code and pushes or pops a prompt keyed by
 * its instigator. SetOwner has to come first, because without an owner failures are dropped.
 * Posted and stored callbacks reach the handler through a weak pointer taken from m_Alive, as it
 * may be gone when they run.
 */
#include "engine/assets/Catalog.h"
#include "engine/async/MainThread.h"
#include "engine/platform/CrashReporter.h"
#include "engine/runtime/Runtime.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/BoothstrapCore/INoInternetPrompter.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Scripts::Runtime::AssetDelivery
{
    using Code = ZelvanAssetDeliveryErrorCode;
    using Korvel::Framework::Core::Localization::TextReference;

    namespace
    {
        // The message text and whether a given retry stays.
        std::pair<const TextReference*, bool> MessageFor(const ZelvanAssetDeliveryTexts& texts, Code code,
                                                         bool hasRetry)
        {
            // The retry flag is passed through or dropped, never added, so a prompt can only offer
            // a retry that the caller supplied.
            switch (code)
            {
            case Code::AppUnavailable:
            case Code::BundleUnavailable:
            case Code::PackUnavailable:
            case Code::ApiNotAvailable:
            case Code::DownloadNotFound:
                return {&texts.UnavailableError, hasRetry};
            case Code::NetworkError:
            case Code::PlayStoreNotFound:
            case Code::NetworkUnrestricted:
            case Code::InvalidRequest:
            case Code::Timeout:
                return {&texts.NetworkError, hasRetry};
            case Code::AccessDenied:
                return {&texts.AccessDeniedError, hasRetry};
            case Code::InsufficientStorage:
                return {&texts.InsufficientStorageError, hasRetry};
            case Code::AssetBundleLoadingError:
                // The one code whose text depends on the retry: with a callback it gets
                // GenericError, without one FatalError.
                return {hasRetry ? &texts.GenericError : &texts.FatalError, hasRetry};
            // A retry is dropped here even when the caller gave one.
            case Code::AppNotOwned:
                return {&texts.AppNotOwnedError, false};
            // Takes InternalError, Cancelled, Shutdown and values without a name. NoError does not
            // get this far, since ShowError returns on it earlier.
            default:
                return {&texts.GenericError, false};
            }
        }

        std::string Lower(std::string text)
        {
            // The lambda takes unsigned char because std::tolower is undefined for negative
            // values, which a plain char can hold for non-ASCII bytes.
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return text;
        }

        bool Contains(const std::string& text, const char* part)
        {
            return text.find(part) != std::string::npos;
        }

        // The exception and then its inner ones, as far as they nest.
        template <typename Visit> bool WalkChain(const std::exception& exception, const Visit& visit)
        {
            // A visitor that returns true ends the walk, so the outermost matching link wins.
            if (visit(exception))
                return true;
            try
            {
                // Does nothing when no exception is nested, and control then falls through to the
                // final return.
                std::rethrow_if_nested(exception);
            }
            catch (const std::exception& inner)
            {
                // The recursion stays inside the handler because inner is only sure to live that
                // long.
                return WalkChain(inner, visit);
            }
            catch (...)
            {
            }
            // Reached when no link was accepted, or when the nested object is not a std::exception
            // and the chain cannot be followed further.
            return false;
        }
    } // namespace

    ZelvanAssetDeliveryService::ErrorHandler::ErrorHandler(ZelvanAssetDeliveryTexts texts,
                                                           Boothstrap::INoInternetPrompter* noInternetCommand)
        : m_Texts(std::move(texts)), m_NoInternetCommand(noInternetCommand)
    {
        // A null prompter is refused here, so a null m_NoInternetCommand later on means that
        // Dispose has run.
        if (m_NoInternetCommand == nullptr)
            throw std::invalid_argument("noInternetCommand");
    }

    // The catalogue's callback captures this as a raw pointer, so it has to be taken out before
    // the object goes.
    ZelvanAssetDeliveryService::ErrorHandler::~ErrorHandler()
    {
        UnregisterFromResourceManager();
    }

    // The owner is kept as a plain pointer and is not owned; Dispose drops it.
    void ZelvanAssetDeliveryService::ErrorHandler::SetOwner(ZelvanAssetDeliveryService* owner)
    {
        if (owner == nullptr)
            throw std::invalid_argument("owner");
        m_Owner = owner;
    }

    // Puts the previous catalogue handler back first, then clears the pointers. ShowError and
    // ProcessLoadError return early from then on, and a second call finds nothing left to do.
    void ZelvanAssetDeliveryService::ErrorHandler::Dispose()
    {
        UnregisterFromResourceManager();
        m_NoInternetCommand = nullptr;
        m_Owner = nullptr;
    }

    void ZelvanAssetDeliveryService::ErrorHandler::RegisterToResourceManager()
    {
        // A filled m_PreviousLoadErrorHandler doubles as the registered flag. Registering twice
        // would save our own callback as the previous one, and HandleLoadError would then call
        // itself without end.
        if (Engine::Runtime::Current() == nullptr || m_PreviousLoadErrorHandler)
            return;
        m_Catalog = &Engine::Catalog::Current();
        m_PreviousLoadErrorHandler = m_Catalog->SetLoadExceptionHandler(
            [this](const Engine::AssetOpBase& handle, const std::exception& exception)
            { HandleLoadError(handle, exception); });
    }

    void ZelvanAssetDeliveryService::ErrorHandler::UnregisterFromResourceManager()
    {
        if (!m_PreviousLoadErrorHandler)
            return;
        // A catalogue of a runtime that has gone is left alone.
        Engine::Runtime* runtime = Engine::Runtime::Current();
        // Only the addresses are compared before m_Catalog is used, since the stored pointer may
        // belong to an earlier runtime.
        if (runtime != nullptr && m_Catalog == &Engine::Catalog::Current())
            m_Catalog->SetLoadExceptionHandler(std::move(*m_PreviousLoadErrorHandler));
        // Clearing the optional marks the handler as unregistered, so RegisterToResourceManager
        // can work again.
        m_PreviousLoadErrorHandler.reset();
        m_Catalog = nullptr;
    }

    void ZelvanAssetDeliveryService::ErrorHandler::DownloadFailed(
        Korvel::Framework::AssetDelivery::AssetPackInfoPtr request)
    {
        HandlePackDownloadFailed(request);
    }

    void ZelvanAssetDeliveryService::ErrorHandler::HandlePackDownloadFailed(
        const Korvel::Framework::AssetDelivery::AssetPackInfoPtr& request)
    {
        if (!request || m_Owner == nullptr)
            return;
        const ZelvanAssetDeliveryProviders& providers = m_Owner->Providers();
        ZelvanAssetDeliveryProviderPtr provider;
        // The first provider whose settings report the request's pack name wins; providers without
        // settings are passed over.
        for (const ZelvanAssetDeliveryProviderPtr& candidate : providers)
            if (auto* settings = candidate->AssetSettingsID().GetSettings();
                settings != nullptr && settings->AssetPackName() == request->Name())
            {
                provider = candidate;
                break;
            }
        // Second try, by the Name of the concrete pack class instead of the settings interface.
        if (!provider)
            provider = ZelvanAssetDeliveryProviderExtension::FindByAssetPack(&providers, request->Name());
        // Logged before the critical check, so failures that show no prompt still leave a trace.
        Engine::Platform::CrashReporter::Log("Asset pack download failed: " + request->Name() + " (" +
                                             Korvel::Framework::AssetDelivery::ToString(request->Error()) + ")");
        // The provider's address serves as the instigator, which gives each provider its own
        // prompt to push and pop.
        if (provider && provider->IsCritical())
            ShowErrorWithRetry(provider.get(), FromFrameworkCode(request->Error()), provider->AssetSettingsID());
    }

    void ZelvanAssetDeliveryService::ErrorHandler::ShowError(const void* instigator,
                                                             ZelvanAssetDeliveryErrorCode errorCode,
                                                             RetryCallback retryCallback)
    {
        if (m_NoInternetCommand == nullptr)
            return;
        // NoError is the signal to take down the instigator's prompt; the callback is ignored.
        if (errorCode == Code::NoError)
        {
            m_NoInternetCommand->Pop(instigator);
            return;
        }
        // keepRetry can be false although a callback was given, as with AppNotOwned, and the
        // callback is then never stored.
        const auto [message, keepRetry] = MessageFor(m_Texts, errorCode, static_cast<bool>(retryCallback));
        Boothstrap::NoInternetPrompt prompt;
        prompt.Priority = PromptPriority;
        prompt.Caption = m_Texts.Caption;
        prompt.Message = *message;
        if (keepRetry)
        {
            const std::weak_ptr<ErrorHandler*> alive = m_Alive;
            prompt.RetryCallback = [alive, instigator, retry = std::move(retryCallback)]
            {
                // If the handler is gone or disposed, only the retrying prompt is skipped; retry
                // still runs and has to check for itself.
                if (const auto self = alive.lock(); self && (*self)->m_NoInternetCommand != nullptr)
                {
                    // Pushed before retry runs, because the callback from ShowErrorWithRetry ends
                    // by popping this same instigator. In the other order the retrying prompt
                    // would stay up.
                    Boothstrap::NoInternetPrompt retrying;
                    retrying.Priority = PromptPriority;
                    retrying.Caption = (*self)->m_Texts.Caption;
                    retrying.Message = (*self)->m_Texts.RetryingMessage;
                    retrying.Track = false;
                    (*self)->m_NoInternetCommand->Push(instigator, retrying);
                }
                retry();
            };
        }
        prompt.ErrorCode = ToString(errorCode);
        prompt.Track = true;
        m_NoInternetCommand->Push(instigator, prompt);
    }

    // Shows the error with a retry that asks the owner to download the pack again and then pops
    // the prompt. The callback holds assetSettingsId by reference, so that object must outlive the
    // prompt.
    void ZelvanAssetDeliveryService::ErrorHandler::ShowErrorWithRetry(
        const void* instigator, ZelvanAssetDeliveryErrorCode errorCode,
        Korvel::Framework::AssetDelivery::IAssetPackSettingsId& assetSettingsId)
    {
        const std::weak_ptr<ErrorHandler*> alive = m_Alive;
        ShowError(instigator, errorCode,
                  [alive, instigator, &assetSettingsId]
                  {
                      // The prompt can outlast the handler or its Dispose, so both are checked
                      // before the owner is used.
                      const auto self = alive.lock();
                      if (!self || (*self)->m_Owner == nullptr)
                          return;
                      (*self)->m_Owner->DownloadAssetPack(assetSettingsId);
                      (*self)->ShowError(instigator, Code::NoError, nullptr);
                  });
    }

    void ZelvanAssetDeliveryService::ErrorHandler::HandleLoadError(const Engine::AssetOpBase& handle,
                                                                   const std::exception& exception)
    {
        // The replaced handler still sees every error, including those ignored below. Two tests
        // are needed: the optional may be unset, or may hold an empty function.
        if (m_PreviousLoadErrorHandler && *m_PreviousLoadErrorHandler)
            (*m_PreviousLoadErrorHandler)(handle, exception);
        std::string message;
        // Once the final load error has been shown, further ones are dropped here. On a match,
        // message receives the text of the link that named the bundle.
        if (m_LoadErrorShown->load() || !IsBundleArchiveFailure(exception, message))
            return;
        // Classified here, where the exception still lives; everything else on the main thread.
        const Code classified = ClassifyLoadError(exception);
        // The exception is only borrowed for this call, so its outer text is copied for the posted
        // lambda.
        const std::string description = exception.what();
        const std::weak_ptr<ErrorHandler*> alive = m_Alive;
        Engine::MainThread::Post(
            [alive, message, description, classified]
            {
                // The text is wrapped in a new runtime_error, which loses the original type; that
                // is why the code travels separately.
                if (const auto self = alive.lock())
                    (*self)->ProcessLoadError(message, std::make_exception_ptr(std::runtime_error(description)),
                                              classified);
            });
    }

    void ZelvanAssetDeliveryService::ErrorHandler::ProcessLoadError(const std::string& message,
                                                                    const std::exception_ptr& exception,
                                                                    ZelvanAssetDeliveryErrorCode classified)
    {
        // The flag is tested again because several errors may have been posted before the first of
        // them was processed and set it.
        if (m_Owner == nullptr || m_LoadErrorShown->load())
            return;
        // A running operation that covers this bundle has its own failure path, so a prompt from
        // here would be a second one for the same problem.
        if (IsHandledByActiveOperation(message, m_Owner->ActiveOperations()))
            return;
        std::string description;
        // Rethrowing is the way to read the text out of an exception_ptr; a null pointer leaves
        // the description empty.
        try
        {
            if (exception)
                std::rethrow_exception(exception);
        }
        catch (const std::exception& error)
        {
            description = error.what();
        }
        // Null when no provider's bundle name occurs in the message. Such an error is treated like
        // a critical one and still leads to a prompt.
        const ZelvanAssetDeliveryProviderPtr provider = FindProviderByBundle(message, m_Owner->Providers());
        if (provider && !provider->IsCritical())
        {
            Engine::Platform::CrashReporter::Log("Non-critical asset bundle failed to open, ignoring: " + message);
            Engine::Platform::CrashReporter::RecordException(description);
            return;
        }
        Engine::Platform::CrashReporter::RecordException(description);
        // The erase both tests and uses up the timeout mark. With id 3 in the set it returns 1 and
        // the code is Timeout; the next error of that provider gets 0 and keeps its classified
        // code.
        const Code code =
            provider && m_Owner->TimedOutProviderIds().erase(provider->Id) > 0 ? Code::Timeout : classified;
        // Packs of these two delivery types get a retry that downloads them again; the rest fall
        // through to a prompt without one.
        if (provider &&
            (provider->DeliveryType == DeliveryType::FastFollow || provider->DeliveryType == DeliveryType::OnDemand))
        {
            ShowErrorWithRetry(provider.get(), code, provider->AssetSettingsID());
            return;
        }
        // Only this code sets the flag that silences later load errors. Network and storage errors
        // can be shown again.
        if (code == Code::AssetBundleLoadingError)
            m_LoadErrorShown->store(true);
        // With no callback, AssetBundleLoadingError gets the FatalError text. The separate
        // instigator keeps this prompt apart from those of the providers.
        ShowError(m_LoadErrorInstigator.get(), code, nullptr);
    }

    bool ZelvanAssetDeliveryService::ErrorHandler::IsHandledByActiveOperation(
        const std::string& message, const std::map<std::string, ZelvanAssetDeliveryOperationPtr>& operations)
    {
        if (message.empty())
            return false;
        // The key is not looked at; one operation that touches the bundle is enough.
        return std::any_of(operations.begin(), operations.end(),
                           [&message](const auto& entry) { return entry.second->TouchesBundle(message); });
    }

    ZelvanAssetDeliveryProviderPtr ZelvanAssetDeliveryService::ErrorHandler::FindProviderByBundle(
        const std::string& message, const ZelvanAssetDeliveryProviders& providers)
    {
        if (message.empty())
            return nullptr;
        // The bundle name is searched for inside the message, so "Unable to open archive file:
        // maps.bundle" finds the provider that lists "maps.bundle". Empty names are skipped
        // because they would be found in every text.
        for (const ZelvanAssetDeliveryProviderPtr& provider : providers)
            for (const std::string& bundle : provider->BundleNames)
                if (!bundle.empty() && message.find(bundle) != std::string::npos)
                    return provider;
        return nullptr;
    }

    bool ZelvanAssetDeliveryService::ErrorHandler::IsBundleArchiveFailure(const std::exception& exception,
                                                                          std::string& message)
    {
        // Cleared up front, so a false result always comes with an empty message.
        message.clear();
        return WalkChain(exception,
                         [&message](const std::exception& link)
                         {
                             const std::string text = link.what();
                             // Compared with case, unlike ClassifyLoadError. If an outer "Load
                             // failed" nests "Unable to open archive file: a.bundle", the inner
                             // text becomes the message, which is the one that names the bundle.
                             if (Contains(text, ".bundle") || Contains(text, "Unable to open archive file") ||
                                 Contains(text, "Unable to load dependent bundle") ||
                                 Contains(text, "Failed to load asset bundle"))
                             {
                                 message = text;
                                 return true;
                             }
                             return false;
                         });
    }

    ZelvanAssetDeliveryErrorCode ZelvanAssetDeliveryService::ErrorHandler::ClassifyLoadError(
        const std::exception& exception)
    {
        // Stays in force when no link gives a better reason.
        Code code = Code::AssetBundleLoadingError;
        WalkChain(exception,
                  [&code](const std::exception& link)
                  {
                      // The type is tested before the text, so a RemoteProviderException is a
                      // network error whatever its message says.
                      if (dynamic_cast<const RemoteProviderException*>(&link) != nullptr)
                      {
                          code = Code::NetworkError;
                          return true;
                      }
                      const std::string text = Lower(link.what());
                      if (text.empty())
                          return false;
                      // Storage comes before network: a single text that mentions both a curl
                      // error and "no space left" is reported as InsufficientStorage.
                      if (Contains(text, "no space left") || Contains(text, "not enough space") ||
                          Contains(text, "insufficient storage") || Contains(text, "enospc"))
                      {
                          code = Code::InsufficientStorage;
                          return true;
                      }
                      // "connection" alone is not enough: "Connection reset, socket error" counts
                      // as a network error, "connection closed" does not.
                      if (Contains(text, "curl error") || Contains(text, "cannot connect") ||
                          Contains(text, "could not resolve host") || Contains(text, "request aborted") ||
                          (Contains(text, "connection") && Contains(text, "error")))
                      {
                          code = Code::NetworkError;
                          return true;
                      }
                      return false;
                  });
        return code;
    }
} // namespace Scripts::Runtime::AssetDelivery
