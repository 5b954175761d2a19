#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "framework/Core/Guard.h"
#include "framework/Core/IContext.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IStarteable.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentObject.h"
#include "framework/PersistentComponents/PersistentStateChangedEventArgs.h"

#include <any>
#include <string>

namespace Korvel::Framework::ScriptableAssets::Persistence
{
    using ValueChangedEvent =
        Engine::Event<const Engine::DataAsset*, const SerializedModels::PersistentStateChangedEventArgs&>;

    // A data asset holding one value of a value type, persisted through the persistence
    // manager under DataKey, with m_BaseValue for first use. Initialize registers it, OnStart
    // loads it, DeInitialize saves it; every Value set saves at once and raises
    // OnStateChanged (also when the value did not change). An asset with an empty
    // DataKey never loads or saves.
    template <typename T>
    class PersistentScriptableObject : public Engine::DataAsset,
                                       public Framework::Persistence::IPersistentDataObject<T>,
                                       public Core::IInitializable<Core::IContext>,
                                       public Core::IStarteable
    {
    public:
        std::string DataKey;
        T m_BaseValue{};

        std::string Key() const override { return DataKey; }

        void Initialize(Core::IContext& context) override
        {
            auto* locator = context.Locator();
            m_persistenceManager = locator != nullptr
                                       ? static_cast<Framework::Persistence::IPersistenceManager*>(
                                             locator->template Get<Framework::Persistence::IPersistenceManager>())
                                       : nullptr;
            Core::Guard::ThrowIfNull(m_persistenceManager);
            RegisterToManager(*m_persistenceManager);
        }

        void OnStart() override { Load(); }
        void DeInitialize() override { Save(); }

        void RegisterToManager(Framework::Persistence::IPersistenceManager& manager) override
        {
            // An unkeyed asset never loads or saves; registering it would only make two
            // such assets collide.
            if (DataKey.empty())
                return;
            manager.template Register<T>(*this);
        }

        void Load() override
        {
            if (DataKey.empty() || m_persistenceManager == nullptr)
                return;
            if (m_persistenceManager->template IsLoaded<T>(*this))
                return;
            m_persistenceManager->template Load<T>(*this);
        }

        void Save() override
        {
            if (DataKey.empty() || m_persistenceManager == nullptr)
                return;
            m_persistenceManager->template Save<T>(*this);
        }

        void OnLoadUnSuccessful() override { SetValue(m_BaseValue); }

        const T& Value() const { return _value; }
        void SetValue(T value)
        {
            T old = _value;
            _value = std::move(value);
            Save();
            SerializedModels::PersistentStateChangedEventArgs args;
            args.ChangedFrom = std::any(old);
            args.ChangedTo = std::any(_value);
            OnStateChanged.Invoke(this, args);
        }

        // Raised with the asset and what changed on every Value set.
        ValueChangedEvent OnStateChanged;

    protected:
        PersistentScriptableObject() { OnStateChanged.Add(&Nothing); }
        PersistentScriptableObject(const PersistentScriptableObject& other)
            : Engine::DataAsset(other), DataKey(other.DataKey), m_BaseValue(other.m_BaseValue), _value(other._value)
        {
            OnStateChanged.Add(&Nothing);
        }

        Framework::Persistence::IPersistenceManager* m_persistenceManager = nullptr;
        T _value{};

    private:
        // The event starts with one handler that does nothing, so it is never empty.
        static void Nothing(const Engine::DataAsset*, const SerializedModels::PersistentStateChangedEventArgs&) {}
    };

    class PersistentInt : public Engine::DataAssetOf<PersistentInt, PersistentScriptableObject<int32_t>>
    {
    public:
        PersistentInt() = default;
        PersistentInt(const PersistentInt&) = default;

        void OnLoadSuccessful(int32_t loadedData) override { _value = loadedData; }
        int32_t OnSave() override { return _value; }
    };

    class PerzistentFloat : public Engine::DataAssetOf<PerzistentFloat, PersistentScriptableObject<float>>
    {
    public:
        PerzistentFloat() = default;
        PerzistentFloat(const PerzistentFloat&) = default;

        void OnLoadSuccessful(float loadedData) override { _value = loadedData; }
        float OnSave() override { return _value; }
    };
} // namespace Korvel::Framework::ScriptableAssets::Persistence
