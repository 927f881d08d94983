// `playtest list` prints one line for each game of the catalogue, with what its bots know of it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/Catalogue.h"
#include "framework/LevelIDs.h"
#include "playtest/Playtest.h"

namespace {

std::vector<nlohmann::json> ListedGames() {
    const auto tool = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
    std::FILE* out = popen((tool.string() + " list 2>/dev/null").c_str(), "r");
    if (!out) throw std::runtime_error("playtest can't be started");
    std::vector<nlohmann::json> lines;
    std::string line;
    for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) {
        if (c != '\n') {
            line += char(c);
            continue;
        }
        lines.push_back(nlohmann::json::parse(line));
        line.clear();
    }
    EXPECT_EQ(pclose(out), 0);
    return lines;
}

TEST(PlaytestList, GivesEachGameItsCodeLevelsAndWhetherItCanBeLostOrWonByChance) {
    const auto lines = ListedGames();
    const auto& games = Catalogue().MiniGamePrefabs;
    ASSERT_EQ(lines.size(), games.size());
    std::set<bool> chancy;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const MiniGamePrefab& game = games[i];
        const Bots& bots = Bots::Of(game.GameType);
        SCOPED_TRACE(NameOf(game.GameType));
        EXPECT_EQ(lines[i].at("game"), NameOf(game.GameType));
        EXPECT_EQ(lines[i].at("code"), GameCodeOf(game.GameType));
        EXPECT_EQ(lines[i].at("levels"), game.LevelCount);
        EXPECT_EQ(lines[i].at("can_lose"), bool(bots.lose));
        EXPECT_EQ(lines[i].at("chancy"), bots.chancy);
        chancy.insert(lines[i].at("chancy").get<bool>());
    }
    // The field tells games apart: some are left to chance and some are not.
    EXPECT_EQ(chancy.size(), 2u);
}

}  // namespace
