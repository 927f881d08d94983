#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace Engine {

struct ApplicationSetup {
    std::filesystem::path dataFolder;  ///< Empty keeps the store in memory.
    std::uint64_t seed = 1;
    Time::Date calendar = std::chrono::sys_days{std::chrono::January / 1 / 2030};
    std::string launchAddress;
    std::string version = "0";
};

/// One launch of the program: it owns all static state and runs the frames. One may exist at a time.
class Application final : public Tracked {
public:
    /// Throws `StoreInUse` when another launch has the data folder.
    explicit Application(ApplicationSetup setup = {});
    ~Application() override;

    static Application& Current();

    void RunFrame();
    void RunFrames(int count);
    void RunFor(float realSeconds);

    /// Without the focus the application is paused and nothing at all runs.
    void SetFocused(bool focused);
    /// Pauses until `Release` or the holder's end. Objects marked `SetRunsWhilePaused` go on and get every touch.
    void Hold(const Tracked& holder);
    void Release(const Tracked& holder);
    bool IsPaused() const { return _paused; }

    const std::filesystem::path& DataFolder() const { return _setup.dataFolder; }
    const std::string& Version() const { return _setup.version; }
    /// The link that the application was opened with, or the empty text.
    const std::string& LaunchAddress() const { return _setup.launchAddress; }

    /// First in every frame that has the focus: where answers from outside come in.
    Event<> FrameStarting;
    Event<bool> PauseChanged;
    /// A link that arrives while the application runs.
    Event<const std::string&> LinkOpened;
    /// Before the scene is taken down.
    Event<> Quitting;

private:
    void RefreshPause();

    ApplicationSetup _setup;
    std::vector<Ref<const Tracked>> _holders;
    bool _focused = true;
    bool _paused = false;
};

inline Application& App() { return Application::Current(); }

}  // namespace Engine
