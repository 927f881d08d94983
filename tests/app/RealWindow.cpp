// The real program, in a real window on a virtual display, played with real mouse events.

#include <SQLiteCpp/SQLiteCpp.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "framework/GameData.h"
#include "framework/managers/LevelManager.h"
#include "playtest/Playtest.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path Bin = fs::read_symlink("/proc/self/exe").parent_path();

/// A child process, ended when this is.
class Process {
public:
    explicit Process(std::vector<std::string> arguments) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) _pid = -1;
    }
    Process(const Process&) = delete;
    ~Process() {
        if (_pid <= 0 || _exit) return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }

    void Signal(int signal) const { kill(_pid, signal); }
    pid_t Id() const { return _pid; }
    /// The exit code, or none when it is still running after that long.
    std::optional<int> Wait(std::chrono::milliseconds patience) {
        for (auto end = std::chrono::steady_clock::now() + patience; !_exit; std::this_thread::sleep_for(20ms)) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) _exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            if (std::chrono::steady_clock::now() > end) break;
        }
        return _exit;
    }

private:
    pid_t _pid = -1;
    std::optional<int> _exit;
};

std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        for (int c; (c = fgetc(pipe)) != EOF;) text += char(c);
        pclose(pipe);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

/// Asks a window to close, as its title bar's button does. The X library comes with the window's own library.
void AskToClose(const std::string& display, unsigned long window) {
    struct Message {
        int type;
        unsigned long serial;
        int sendEvent;
        void* display;
        unsigned long window;
        unsigned long messageType;
        int format;
        long data[5];
        long padding[12];
    };
    constexpr int ClientMessage = 33;
    void* x = dlopen("libX11.so.6", RTLD_NOW);
    ASSERT_NE(x, nullptr);
    const auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(x, "XOpenDisplay"));
    const auto atom = reinterpret_cast<unsigned long (*)(void*, const char*, int)>(dlsym(x, "XInternAtom"));
    const auto send = reinterpret_cast<int (*)(void*, unsigned long, int, long, Message*)>(dlsym(x, "XSendEvent"));
    const auto flush = reinterpret_cast<int (*)(void*)>(dlsym(x, "XFlush"));
    const auto close = reinterpret_cast<int (*)(void*)>(dlsym(x, "XCloseDisplay"));
    void* connection = open(display.c_str());
    ASSERT_NE(connection, nullptr);
    Message message{.type = ClientMessage,
                    .display = connection,
                    .window = window,
                    .messageType = atom(connection, "WM_PROTOCOLS", 0),
                    .format = 32,
                    .data = {long(atom(connection, "WM_DELETE_WINDOW", 0)), 0}};
    send(connection, window, 0, 0, &message);
    flush(connection);
    close(connection);
}

/// How many colours the window shows now, as the display has it. The X library comes with the window's own library.
std::size_t ColoursShown(const std::string& display, unsigned long window) {
    struct Image {  // The leading fields of the library's picture, as it lays them out.
        int width, height, xoffset, format;
        char* data;
        int byteOrder, bitmapUnit, bitmapBitOrder, bitmapPad, depth, bytesPerLine, bitsPerPixel;
        unsigned long masks[3];
        void* extra;
        void* (*create)(...);
        int (*destroy)(Image*);
    };
    constexpr int ZPixmap = 2;
    void* x = dlopen("libX11.so.6", RTLD_NOW);
    if (!x) return 0;
    const auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(x, "XOpenDisplay"));
    const auto geometry = reinterpret_cast<int (*)(void*, unsigned long, unsigned long*, int*, int*, unsigned*,
                                                   unsigned*, unsigned*, unsigned*)>(dlsym(x, "XGetGeometry"));
    const auto grab =
        reinterpret_cast<Image* (*)(void*, unsigned long, int, int, unsigned, unsigned, unsigned long, int)>(
            dlsym(x, "XGetImage"));
    const auto close = reinterpret_cast<int (*)(void*)>(dlsym(x, "XCloseDisplay"));
    void* connection = open(display.c_str());
    if (!connection) return 0;
    unsigned long root = 0;
    int left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    geometry(connection, window, &root, &left, &top, &width, &height, &border, &depth);
    std::set<std::uint32_t> colours;
    if (Image* image = grab(connection, window, 0, 0, width, height, ~0UL, ZPixmap)) {
        for (int row = 0; image->bitsPerPixel == 32 && row < image->height; ++row) {
            const auto* pixels = reinterpret_cast<const std::uint32_t*>(image->data + row * image->bytesPerLine);
            colours.insert(pixels, pixels + image->width);
        }
        image->destroy(image);
    }
    close(connection);
    return colours.size();
}

/// An X server with no screen, and the tools a test needs to use it as a person would.
class VirtualDisplay {
public:
    VirtualDisplay() : _name(FreeName()), _server({"Xvfb", _name, "-screen", "0", "800x1100x24", "-nolisten", "tcp"}) {
        setenv("DISPLAY", _name.c_str(), 1);
        for (int tries = 0; tries < 100 && !fs::exists("/tmp/.X11-unix/X" + _name.substr(1)); ++tries) {
            std::this_thread::sleep_for(50ms);
        }
    }

    const std::string& Name() const { return _name; }
    /// The game's window, once it shows.
    unsigned long FindWindow() const {
        return std::stoul("0" +
                          Output("timeout 20 xdotool search --sync --onlyvisible --name 'Toybox Trials' | head -1"));
    }
    /// A point of the game's 1080 × 1920 screen, counted from the bottom left, in a 540 × 960 window.
    static std::string At(Vec2 point) {
        return fmt::format("{} {}", int(point.x / 2), int((Screen::Height - point.y) / 2));
    }
    static void Mouse(unsigned long window, const std::string& actions) {
        std::system(fmt::format("xdotool mousemove --window {} {}", window, actions).c_str());
    }

private:
    /// A display that no server holds and none left its socket behind for, since a stale socket looks like a ready one.
    static std::string FreeName() {
        for (int number = 90 + getpid() % 400;; ++number) {
            const std::string digits = std::to_string(number);
            if (!fs::exists("/tmp/.X11-unix/X" + digits) && !fs::exists("/tmp/.X" + digits + "-lock"))
                return ":" + digits;
        }
    }

    std::string _name;
    Process _server;
};

struct Prepared {
    int level = -1;
    Vec2 decline;
};

/// Finds, by playing with no window, the saved level at which the race comes up and where its second chance is
/// declined, and leaves the race's level saved in the folder.
Prepared PrepareRace(const fs::path& folder) {
    Prepared prepared;
    for (int index = 0; index < 12 && prepared.level < 0; ++index) {
        Playtest game{{.dataFolder = folder, .prepare = [index] { Store::SetInt(GameDataBase::LEVELKEY, index); }}};
        if (Managers::LevelManager::Session().MiniGameType != MiniGameTypes::RedLightGreenLight) continue;
        prepared.level = index;
        game.SetBot(Bot::lose);
        game.RunUntil([&] { return game.Shows("Variant/NoThanks"); }, 60);
        prepared.decline = game.GetPlayer().ScreenOf(game.GetPlayer().Find("Variant/NoThanks"));
    }
    return prepared;
}

int SavedLevel(const fs::path& folder) {
    SQLite::Database save{(folder / "save.db").string(), SQLite::OPEN_READONLY};
    SQLite::Statement query{save, "SELECT value FROM prefs WHERE key = ?"};
    query.bind(1, std::string{GameDataBase::LEVELKEY});
    return query.executeStep() ? query.getColumn(0).getInt() : -1;
}

TEST(RealWindow, IsPlayedWithTheMouseAndKeepsItsProgressWhenClosedOrEnded) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "Under the sanitizers the window can't keep to real time, and the race needs it";
#endif
    ASSERT_FALSE(Output("command -v Xvfb && command -v xdotool").empty()) << "Xvfb and xdotool are needed";
    const TempFolder data;
    const Prepared race = PrepareRace(data.Path());
    ASSERT_GE(race.level, 0) << "The race is not among the first levels";

    const VirtualDisplay display;
    {
        Process game{{(Bin / "toybox-trials").string(), "--data-dir", data.Path().string()}};
        const unsigned long window = display.FindWindow();
        ASSERT_NE(window, 0UL) << "No window showed";
        // Running through a red light gets the player caught; the second chance is then declined.
        VirtualDisplay::Mouse(window, VirtualDisplay::At({540, 700}) + " mousedown 1");
        std::this_thread::sleep_for(12s);
        VirtualDisplay::Mouse(window, VirtualDisplay::At({540, 700}) + " mouseup 1");
        for (int tries = 0; tries < 30 && SavedLevel(data.Path()) == race.level; ++tries) {
            std::this_thread::sleep_for(1s);
            VirtualDisplay::Mouse(window, VirtualDisplay::At(race.decline) + " click 1");
        }
        EXPECT_EQ(SavedLevel(data.Path()), race.level + 1);

        std::system(fmt::format("xdotool windowsize {} 720 860", window).c_str());
        std::this_thread::sleep_for(1s);
        AskToClose(display.Name(), window);
        EXPECT_EQ(game.Wait(10s), 0) << "Closing the window ends the program";
    }
    {
        Process game{{(Bin / "toybox-trials").string(), "--data-dir", data.Path().string()}};
        ASSERT_NE(display.FindWindow(), 0UL);
        std::this_thread::sleep_for(1s);
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(10s), 0) << "SIGTERM ends the program";
    }
    EXPECT_EQ(SavedLevel(data.Path()), race.level + 1);
}

TEST(RealWindow, ShowsTheGameFromItsFirstPictureAndLoadsNoNetworkLibraryWhileItConnectsNowhere) {
    ASSERT_FALSE(Output("command -v Xvfb && command -v xdotool").empty()) << "Xvfb and xdotool are needed";
    const TempFolder data;
    const VirtualDisplay display;
    Process game{{(Bin / "toybox-trials").string(), "--data-dir", data.Path().string()}};
    const unsigned long window = display.FindWindow();
    ASSERT_NE(window, 0UL) << "No window showed";
    // A start-up screen of one colour would show for a good part of a second. The window's first picture follows its
    // showing within a few milliseconds, which a busy machine can stretch.
    std::size_t colours = 0;
    for (int tries = 0; tries < 5 && colours <= 10; ++tries) {
        if (tries > 0) std::this_thread::sleep_for(50ms);
        colours = ColoursShown(display.Name(), window);
    }
    EXPECT_GT(colours, 10U) << "The window showed before the game was drawn";

    std::this_thread::sleep_for(3s);
    std::ifstream maps{fmt::format("/proc/{}/maps", game.Id())};
    const std::string mapped{std::istreambuf_iterator<char>{maps}, {}};
    EXPECT_NE(mapped.find("libSDL2"), std::string::npos) << "the map of the program's libraries is read";
    EXPECT_EQ(mapped.find("libcurl"), std::string::npos) << "By default no connection is made";
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(10s), 0);
}

/// A first copy of the game in its window, and the desktop's own dialog tool, which a second copy asks for its box,
/// stood in for by a script.
class AlreadyOpen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Output("command -v Xvfb && command -v xdotool").empty()) << "Xvfb and xdotool are needed";
        ASSERT_NE(_display.FindWindow(), 0UL);
        fs::create_directories(Tools());
    }

    fs::path Data() const { return _data.Path(); }
    fs::path Tools() const { return _data.Path() / "tools"; }
    void StandInForTheDialogTool(std::string_view script) const {
        std::ofstream{Tools() / "zenity"} << "#!/bin/sh\n" << script;
        fs::permissions(Tools() / "zenity", fs::perms::owner_all);
    }
    /// A second copy on the same folder, which finds the stand-in first, its console going to `console`.
    Process SecondCopy(const fs::path& console = "/dev/null") const {
        return Process{{"sh", "-c",
                        fmt::format("PATH='{}':\"$PATH\" exec '{}' --data-dir '{}' > '{}' 2>&1", Tools().string(),
                                    (Bin / "toybox-trials").string(), Data().string(), console.string())}};
    }

private:
    TempFolder _data;
    VirtualDisplay _display;
    Process _first{{(Bin / "toybox-trials").string(), "--data-dir", _data.Path().string()}};
};

TEST_F(AlreadyOpen, ASecondCopySaysWhyItEndsInABoxAsWellAsOnTheConsole) {
    // The stand-in notes what it was asked to show instead of waiting for a press.
    StandInForTheDialogTool("printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/asked\"\n");
    const fs::path said = Data() / "said";
    Process second = SecondCopy(said);
    // A box that nobody answers would hold it for ever; the process is ended with the test.
    ASSERT_EQ(second.Wait(10s), 1) << "the second copy ends by itself once its box is answered";
    std::ifstream console{said};
    const std::string printed{std::istreambuf_iterator<char>{console}, {}};
    EXPECT_NE(printed.find("already running"), std::string::npos) << printed;
    std::ifstream asked{Tools() / "asked"};
    const std::string box{std::istreambuf_iterator<char>{asked}, {}};
    EXPECT_NE(box.find("Toybox Trials is already open"), std::string::npos) << box;
    EXPECT_NE(box.find("Another copy of the game is already running on " + Data().string()), std::string::npos) << box;
}

TEST_F(AlreadyOpen, TheBoxGivesWayToSIGTERMAndGoesWithTheGame) {
    // A box that waits for an answer that never comes, and says which process it is.
    StandInForTheDialogTool("echo $$ > \"$(dirname \"$0\")/box.$PPID\"\nexec sleep 600\n");
    const auto boxOf = [&](pid_t game) -> pid_t {
        pid_t box = 0;
        for (int tries = 0; tries < 200 && box == 0; ++tries) {
            std::this_thread::sleep_for(50ms);
            std::ifstream{Tools() / fmt::format("box.{}", game)} >> box;
        }
        return box;
    };
    const auto alive = [](pid_t process) {
        for (int tries = 0; tries < 100 && kill(process, 0) == 0; ++tries) std::this_thread::sleep_for(50ms);
        return kill(process, 0) == 0;
    };
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal);
        Process second = SecondCopy();
        const pid_t box = boxOf(second.Id());
        ASSERT_GT(box, 0) << "No box was asked for";
        second.Signal(signal);
        EXPECT_TRUE(second.Wait(5s).has_value()) << "The game ends while its box is up";
        EXPECT_FALSE(alive(box)) << "The box goes with the game";
    }
}

TEST_F(AlreadyOpen, TheLibrarysOwnBoxGivesWayToSIGTERMWhereTheDesktopHasNoDialogTool) {
    // The stand-in ends as a tool that could not be started does.
    StandInForTheDialogTool("touch \"$(dirname \"$0\")/asked\"\nexit 127\n");
    Process second = SecondCopy();
    for (int tries = 0; tries < 200 && !fs::exists(Tools() / "asked"); ++tries) std::this_thread::sleep_for(50ms);
    std::this_thread::sleep_for(1s);  // The box is up.
    second.Signal(SIGTERM);
    EXPECT_TRUE(second.Wait(5s).has_value()) << "The game ends while its box is up";
}

TEST(RealWindow, WithNoDisplayTheProgramSaysSoAndEnds) {
    const TempFolder data;
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const std::string said = Output(fmt::format("'{}' --data-dir '{}' 2>&1; echo \" exit $?\"",
                                                (Bin / "toybox-trials").string(), data.Path().string()));
    EXPECT_TRUE(said.ends_with(" exit 1")) << said;
    EXPECT_NE(said.find("display"), std::string::npos) << said;
}

}  // namespace
