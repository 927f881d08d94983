// The installed game: staged under a DESTDIR or put under a home folder, then moved, and run from where it lands.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "app/Shell.h"
#include "playtest/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path Build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

/// The game installed to `prefix`, staged under a DESTDIR unless `staged` is false, in a fresh folder.
struct Installed {
    Installed(const fs::path& prefix, bool staged) : prefix(prefix) {
        const fs::path stage = folder.Path() / "stage";
        const Ran install =
            Shell(fmt::format("{}cmake --install {} --prefix {}", staged ? "DESTDIR=" + Quoted(stage) + " " : "",
                              Quoted(Build), Quoted(prefix)));
        EXPECT_EQ(install.exit, 0) << install.said;
        root = staged ? stage / prefix.relative_path() : prefix;
    }

    /// Moves the whole tree elsewhere, as a person who copies it somewhere else would.
    void Move() {
        const fs::path moved = folder.Path() / "moved" / "elsewhere";
        fs::create_directories(moved.parent_path());
        fs::rename(root, moved);
        root = moved;
    }

    fs::path Program() const { return root / "bin" / "toybox-trials"; }

    TempFolder folder;
    fs::path prefix;
    fs::path root;
};

TEST(Install, EachUsualPrefixGetsTheGameItsDataItsIconAndAValidDesktopEntry) {
    const TempFolder home;
    const struct {
        fs::path prefix;
        bool staged;
    } cases[] = {{"/usr/local", true}, {"/usr", true}, {home.Path() / ".local", false}};
    for (const auto& [prefix, staged] : cases) {
        SCOPED_TRACE(prefix);
        const Installed game{prefix, staged};
        for (const char* file : {"bin/toybox-trials", "share/toybox-trials/Quicksand-Bold.ttf",
                                 "share/toybox-trials/localpixel.html", "share/doc/toybox-trials/README.md"}) {
            EXPECT_TRUE(fs::is_regular_file(game.root / file)) << file;
        }
        EXPECT_NE(fs::status(game.Program()).permissions() & fs::perms::owner_exec, fs::perms::none);

        for (const int side : {48, 128, 256}) {
            const auto icon = game.root / fmt::format("share/icons/hicolor/{0}x{0}/apps/toybox-trials.png", side);
            int width = 0, height = 0, channels = 0;
            stbi_uc* texels = stbi_load(icon.c_str(), &width, &height, &channels, 4);
            ASSERT_NE(texels, nullptr) << icon;
            const auto alphaAt = [&](int x, int y) { return texels[(y * width + x) * 4 + 3]; };
            EXPECT_EQ(width, side);
            EXPECT_EQ(height, side);
            EXPECT_EQ(alphaAt(0, 0), 0) << "The tile's corners are cut away";
            EXPECT_EQ(alphaAt(side / 2, side / 2), 255) << "The peg stands in the middle";
            stbi_image_free(texels);
        }

        const fs::path entry = game.root / "share/applications/toybox-trials.desktop";
        const Ran validated = Shell("desktop-file-validate " + Quoted(entry));
        EXPECT_EQ(validated.exit, 0) << validated.said;
        EXPECT_EQ(validated.said, "");
        const Ran exec = Shell("grep '^Exec=' " + Quoted(entry));
        EXPECT_EQ(exec.said, fmt::format("Exec=\"{}\"\n", (prefix / "bin/toybox-trials").string()));
    }
}

TEST(Install, AMovedCopyFindsItsDataAndRunsFromItsNewPlace) {
    Installed game{"/usr/local", true};
    game.Move();
    const fs::path data = game.folder.Path() / "data";

    const Ran version = Shell(Quoted(game.Program()) + " --version");
    EXPECT_EQ(version.exit, 0);
    EXPECT_TRUE(version.said.starts_with("toybox-trials ")) << version.said;

    const Ran blind =
        Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + Quoted(game.Program()) + " --data-dir " + Quoted(data));
    EXPECT_EQ(blind.exit, 1);
    EXPECT_NE(blind.said.find("There is no display"), std::string::npos) << blind.said;

    // On a display of its own it opens its window, loads its font and the rest, and ends well when asked to. The GL
    // driver keeps a few strings until the process ends, which a leak checker would report as the game's.
    const fs::path display = game.folder.Path() / "display";
    const Ran shown =
        Shell(fmt::format("Xvfb -displayfd 3 -nolisten tcp -screen 0 800x1100x24 3>{0} >/dev/null 2>&1 & server=$!\n"
                          "for i in $(seq 100); do [ -s {0} ] && break; sleep 0.05; done\n"
                          "export DISPLAY=:$(cat {0})\n"
                          "ASAN_OPTIONS=detect_leaks=0 {1} --data-dir {2} & game=$!\n"
                          "timeout 20 xdotool search --sync --onlyvisible --name 'Toybox Trials' >/dev/null\n"
                          "sleep 2; kill -TERM $game; wait $game; ended=$?\n"
                          "kill $server; wait $server; exit $ended",
                          Quoted(display), Quoted(game.Program()), Quoted(data)));
    EXPECT_EQ(shown.exit, 0) << shown.said;
    EXPECT_EQ(shown.said.find("can't"), std::string::npos) << shown.said;
    const Ran logged = Shell("grep -i error " + Quoted(data / "toybox-trials.log"));
    EXPECT_EQ(logged.said, "") << "The log holds no error";
}

}  // namespace
