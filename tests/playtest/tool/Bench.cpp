/*
 * Times each game's frames, pictures and next level load, and counts draw calls, triangles and
 * allocations. One renderer serves all the games, and an empty scene is timed on it first as a
 * floor. Within a game, the handler at a frame's start leaves the clock and the allocation count
 * for the handler at its end to subtract from.
 */
#include "framework/GameManager.h"
#include "framework/managers/LevelManager.h"
#include "playtest/AllocationCount.h"
#include "playtest/Photographer.h"
#include "playtest/tool/Commands.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int FramesPerPicture = 10;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy, so sorting leaves the caller's list in order. The index is rounded down: for
// 30 values at 0.5, 29 * 0.5 = 14.5 picks index 14. An empty list gives 0.
double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::size_t(double(values.size() - 1) * fraction)];
}

double TimePicture(Renderer& renderer, DrawStats& most) {
    const auto start = Clock::now();
    const DrawStats stats = renderer.Draw();
    renderer.Finish();
    // The two maxima are kept apart, so they may come from different pictures.
    most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
    return MillisecondsSince(start);
}

double TimeEmptySky(Renderer& renderer) {
    const Application application;
    Screen::Control::SetNativeResolution({540, 960});
    Screen::SetQuality(Screen::Quality::Medium);
    World::Current().Root().AddChild("Camera").Add<Camera>();
    std::vector<double> times;
    for (DrawStats stats; times.size() < 30;) times.push_back(TimePicture(renderer, stats));
    return Percentile(times, 0.5);
}

void BenchGame(Renderer& renderer, PlaytestOptions options, double floor) {
    Playtest game{options};
    Screen::SetQuality(Screen::Quality::Medium);
    std::vector<double> frames, pictures;
    DrawStats most;
    Clock::time_point start;
    std::size_t before = 0, allocated = 0;
    // Owns both handlers, so that RemoveAll can take one off by its owner.
    const Tracked meter;
    game.FrameStarting.Add(&meter, [&] {
        before = AllocationsOnThisThread();
        start = Clock::now();
    });
    game.FrameEnded.Add(&meter, [&] {
        const double milliseconds = MillisecondsSince(start);
        allocated += AllocationsOnThisThread() - before;  // Before the bench's own list grows.
        frames.push_back(milliseconds);
        // A game draws every frame, and what one picture leaves the next (its shadows) is part of the cost; so the
        // frame before a timed picture is drawn too.
        if (frames.size() % FramesPerPicture == FramesPerPicture - 1) {
            // With ten frames to a picture, the 9th is drawn untimed and the 10th timed.
            renderer.Draw();
            renderer.Finish();
        }
        if (frames.size() % FramesPerPicture == 0) pictures.push_back(TimePicture(renderer, most));
    });
    game.Play(Bot::win);
    // The load frames must stay out of the lists above. The handler at the frame's start remains,
    // as the load timing below still needs its clock.
    game.FrameEnded.RemoveAll(&meter);
    const double allocationsPerFrame = double(allocated) / double(frames.size());

    // The next level is the same one, so its load is the frame that builds it and the one that first runs it.
    double load = 0;
    // Until the level plays, each frame replaces the sum, so earlier waiting is dropped. Frames of
    // 3 and 40 ms before play and one of 5 ms in play give 45.
    game.FrameEnded.Add(&meter, [&] { load = (game.GetPlayer().Playing() ? load : 0) + MillisecondsSince(start); });
    game.RunUntil([&] { return game.GetPlayer().Playing(); });
    game.Step();

    PrintLine(R"("game": "{}", "load_ms": {:.1f}, "sim_ms_p99": {:.3f}, "draw_ms_p50": {:.1f}, "draw_calls": {}, )"
              R"("triangles": {}, "allocations_per_frame": {:.2f}, "floor_ms": {:.1f})",
              NameOf(*options.game), load, Percentile(frames, 0.99), Percentile(pictures, 0.5), most.drawCalls,
              most.triangles, allocationsPerFrame, floor);
}

}  // namespace

void Bench(const Request& request) {
    Photographer photographer;
    const double floor = TimeEmptySky(photographer.GetRenderer());
    for (const MiniGamePrefab& game : request.options.launch.games.MiniGamePrefabs) {
        // A fresh copy for each game: the type filled in below would otherwise stay set and shut
        // out every later game.
        PlaytestOptions options = request.options;
        if (!options.game) options.game = game.GameType;
        if (options.game == game.GameType) BenchGame(photographer.GetRenderer(), options, floor);
    }
}
