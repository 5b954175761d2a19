#pragma once

#include "engine/core/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine::Testing
{
    // Notes every lifecycle hook it receives in one log shared by all recorders, as
    // "<label>.<hook>" (the object's name when the label is empty), so a test reads the order
    // of hooks across objects; a test may add marks of its own between them. The log outlives
    // tests: a fixture clears it at both ends.
    class LifecycleRecorder : public Behaviour<LifecycleRecorder>
    {
    public:
        LifecycleRecorder() = default;
        explicit LifecycleRecorder(std::string label) : Label(std::move(label)) {}

        static std::vector<std::string>& Log()
        {
            static std::vector<std::string> log;
            return log;
        }

        // The log so far, leaving it empty.
        static std::vector<std::string> TakeLog() { return std::exchange(Log(), {}); }

        std::string Label;

    protected:
        void Awake() override { Note("Awake"); }
        void OnEnable() override { Note("OnEnable"); }
        void Start() override { Note("Start"); }
        void Update() override { Note("Update"); }
        void LateUpdate() override { Note("LateUpdate"); }
        void OnDisable() override { Note("OnDisable"); }
        void OnDestroy() override { Note("OnDestroy"); }
        void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
        void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
        void OnApplicationQuit() override { Note("Quit"); }

    private:
        void Note(const char* hook) { Log().push_back((Label.empty() ? Name() : Label) + "." + hook); }
    };
} // namespace Engine::Testing
