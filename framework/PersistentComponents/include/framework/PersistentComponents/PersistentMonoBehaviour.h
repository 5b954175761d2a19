#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/TypeNames.h"
#include "framework/Core/IContext.h"
#include "framework/Encryption/Crypto.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistentService.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

namespace Korvel::Framework::Persistence
{
    namespace detail
    {
        // What is left of a stored text that could not be read: a copy under the key's side
        // key, so a later save cannot lose it (one warning line).
        void KeepUnreadableStoredText(IPersistentService& service, const std::string& key, const std::string& text);
        // The backend of the game context, or null.
        IPersistentService* ContextService(const Core::IGameContext* context);
    } // namespace detail

    // A component that keeps one record of type T under a key of its own, straight
    // through the storage backend, as field-based JSON, encrypted when Encrypt is set. It
    // never loads by itself (subclasses call Load); it saves when the application pauses
    // and when it quits. Nothing happens while m_Persistent is clear.
    //
    // Load reads either form whatever Encrypt says: plain JSON first, then the encrypted
    // text. Failures are one error line and the result false; only a text that is neither
    // form is set aside.
    template <typename T> class PersistentMonoBehaviour : public Engine::Component
    {
    public:
        bool m_Persistent = false;
        // Persistence Settings
        bool Encrypt = true;
        std::string m_UniqueDataKey;

        virtual bool Load()
        {
            if (!m_Persistent)
                return false;
            IPersistentService* service = Service();
            if (service == nullptr || !service->HasKey(m_UniqueDataKey))
                return false;
            const std::string text = service->GetData(m_UniqueDataKey);
            std::optional<T> record = ReadRecord(text);
            if (!record)
            {
                detail::KeepUnreadableStoredText(*service, m_UniqueDataKey, text);
                return false;
            }
            // What OnLoaded throws is this component's fault, not the text's: the text stays.
            try
            {
                OnLoaded(std::move(*record));
                return true;
            }
            catch (const std::exception& error)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentMonoBehaviour>().Error(
                    "Cannot fill data from {} in OnLoaded of {} Stack : {}", m_UniqueDataKey,
                    Engine::Reflect::TypeNames::Full(typeid(*this)), error.what());
                return false;
            }
        }

        virtual bool Save()
        {
            if (!m_Persistent)
                return false;
            try
            {
                std::optional<T> record = OnSave();
                if (!record)
                    return false;
                std::string text = Engine::Reflect::FieldJson::ToJson(*record);
                if (Encrypt)
                    text =
                        Core::Encryption::Crypto::Encrypt(text, Core::Encryption::Crypto::KeyTextFor(m_UniqueDataKey));
                IPersistentService* service = Service();
                if (service == nullptr)
                    return false;
                service->SaveData(m_UniqueDataKey, text);
                return true;
            }
            catch (const std::exception& error)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentMonoBehaviour>().Error(
                    "Cannot parse to {} Stack : {}", m_UniqueDataKey, error.what());
                return false;
            }
        }

    protected:
        PersistentMonoBehaviour() = default;
        PersistentMonoBehaviour(const PersistentMonoBehaviour&) = default;

        virtual void OnLoaded(T data) = 0;
        // The record to save; none saves nothing.
        virtual std::optional<T> OnSave() = 0;

        void OnApplicationQuit() override { Save(); }
        void OnApplicationPause(bool paused) override
        {
            if (paused)
                Save();
        }

        virtual Core::IGameContext* m_GameContext() const = 0;

        // The backend of the game context; a preferences backend of its own when the
        // context has none. Found once.
        virtual IPersistentService* Service()
        {
            if (*persistentService != nullptr)
                return *persistentService;
            *persistentService = detail::ContextService(m_GameContext());
            if (*persistentService == nullptr)
            {
                *m_OwnService = std::make_shared<PlayerPrefsPersistenceService>();
                *persistentService = m_OwnService->get();
            }
            return *persistentService;
        }

    private:
        // The record of a stored text, plain JSON or encrypted; nothing when it is neither.
        std::optional<T> ReadRecord(const std::string& text) const
        {
            try
            {
                return Engine::Reflect::FieldJson::FromJson<T>(text);
            }
            catch (const std::exception&)
            {
            }
            try
            {
                const std::string plain =
                    Core::Encryption::Crypto::Decrypt(text, Core::Encryption::Crypto::KeyTextFor(m_UniqueDataKey));
                return Engine::Reflect::FieldJson::FromJson<T>(plain);
            }
            catch (const std::exception& error)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentMonoBehaviour>().Error(
                    "Cannot parse from {} Stack : {}", m_UniqueDataKey, error.what());
            }
            return std::nullopt;
        }

        Engine::Transient<IPersistentService*> persistentService;
        Engine::Transient<std::shared_ptr<IPersistentService>> m_OwnService;
    };
} // namespace Korvel::Framework::Persistence
