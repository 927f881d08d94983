/*
 * Makes pictures of games and screens with one photographer and a new playtest for each picture.
 * One command pastes half-size pictures of the games into a single grid and saves it at the end,
 * while the other saves a file for each listed screen as it goes.
 */
#include "art/Widgets.h"
#include "playtest/Photographer.h"
#include "playtest/tool/Commands.h"

namespace {

constexpr int SheetColumns = 6;
const Texture::Size Tile{270, 480};
/// How far into a won level its picture is taken.
constexpr float MidPlay = 0.4f;

// Plays a whole level just to learn how long the win takes; PictureOf then plays another and stops
// part of the way.
float SecondsToWin(MiniGameTypes type) {
    Playtest game{type};
    const double start = Time::RealNow();
    game.Play(Bot::win);
    return float(Time::RealNow() - start);
}

TexturePtr PictureOf(MiniGameTypes type, Photographer& photographer) {
    const float seconds = SecondsToWin(type);
    Playtest game{type};
    // A win that takes 20 seconds is pictured at 8.
    game.Play(Bot::win, seconds * MidPlay);
    // Added once play has stopped, so the caption is in the picture but not in the play.
    SceneObject& canvas = AddCanvas(World::Current().Root(), "Caption", ViewOrder::Debug).Object();
    const Place strip{{{0, 0}, {1, 0}}, {}, {0, Art::BannerHeight + 4}, {0.5f, 0}};
    Art::AddTitle(AddRect(canvas, "Strip", strip).Add<Panel>({.color = Palette::Ink}).Object(), "Name", NameOf(type),
                  92);
    return photographer.Take();
}

/// Copies a picture at half its size.
void Paste(const Texture& picture, Texture& sheet, glm::ivec2 corner) {
    const auto texels = sheet.Edit();
    for (int y = 0; y < Tile.y; ++y) {
        for (int x = 0; x < Tile.x; ++x) {
            const auto pair = [&](int row) {
                // Averages two neighbours in a row; two such rows make the mean of a 2 by 2 block.
                // The picture must therefore measure at least 540 by 960.
                return Mix(picture.At(2 * x, row).ToColor(), picture.At(2 * x + 1, row).ToColor(), 0.5f);
            };
            texels[std::size_t((corner.y + y) * sheet.GetSize().x + corner.x + x)] =
                Texel::From(Mix(pair(2 * y), pair(2 * y + 1), 0.5f));
        }
    }
}

}  // namespace

void Sheet(const Request& request) {
    Photographer photographer;
    std::vector<MiniGamePrefab> games = request.options.launch.games.MiniGamePrefabs;
    if (request.options.game)
        std::erase_if(games, [&](const auto& game) { return game.GameType != *request.options.game; });
    const int count = int(games.size());
    // Rounds up: 13 games give (13 + 5) / 6 = 3 rows.
    const int rows = (count + SheetColumns - 1) / SheetColumns;
    Texture sheet{Tile * glm::ivec2{std::min(count, SheetColumns), rows}};
    for (int i = 0; const MiniGamePrefab& game : games) {
        // Rows are filled from the highest index down. Of 13 games, the first goes to row 2 and
        // the last to row 0.
        Paste(*PictureOf(game.GameType, photographer), sheet,
              Tile * glm::ivec2{i % SheetColumns, rows - 1 - i / SheetColumns});
        PrintLine(R"("game": "{}")", NameOf(game.GameType));
        ++i;
    }
    SavePng(sheet, request.output);
}

void Screens(const Request& request) {
    Photographer photographer;
    for (const ScreenShot& screen : Listed<ScreenShot>::All()) {
        Playtest game{screen.options()};
        screen.reach(game);
        photographer.Save(request.output / (screen.name + ".png"));
        PrintLine(R"("screen": "{}")", screen.name);
    }
}
