/*
 * Keeps a three-by-three grid of marks, finds full lines in it and picks moves by trying a mark in
 * each empty cell, while the pieces handle taps, the blinking hint and the lighting of a line. A
 * tap passes from a piece to the rules, which call back to place the mark in both grid and piece.
 * `XoXBoard::Initialize` has to run before play, since it fills the grid and ties the pieces to
 * the rules.
 */
#include "minigames/set3/xox/Board.h"

#include "minigames/set3/xox/Rules.h"

#include "art/Palette.h"

namespace XoX {

void XoXPiece::Initialize(XoXRules& rules, int row, int col) {
    _minigameManager = rules;
    _position = {row, col};
}

void XoXPiece::Flash(char mark) {
    _hintImage->picture = mark == 'x' ? _xSprite : _oSprite;
    _flash = true;
    _currentFlash = 0;
    _lastFlash = 0;
}

void XoXPiece::StopFlash() {
    _flash = false;
    _renderer->SetActive(false);
}

void XoXPiece::Light(bool playersLine) {
    const Color from = _tile->material.color;
    const Color to = playersLine ? Palette::Mint : Palette::Lighter(Palette::Coral, 0.35f);
    Tween::Value(Object(), from, to, 0.4f, [this](Color color) { _tile->material.color = color; });
}

void XoXPiece::OnFrame() {
    if (!_flash) return;
    _currentFlash += Time::Delta();
    // The strict comparison lets the first whole second pass: at 1.0 it tests 1 < 1, at 2.0 it
    // tests 1 < 2 and toggles, and at 3.0 it tests 2 < 3.
    if (float(_lastFlash + 1) < std::floor(_currentFlash)) {
        ++_lastFlash;
        _renderer->SetActive(!_renderer->IsActive());
    }
}

void XoXPiece::OnFirstFrame() { _touch->Pressed.Add(this, &XoXPiece::OnPressed); }

void XoXPiece::OnPressed(const PointerEvent&) {
    if (!_minigameManager || !_minigameManager->PlayerTurn || _char != Empty) return;
    _minigameManager->MakePlayerMove(_position, Object().Position());
}

char XoXBoard::Initialize(XoXRules& rules, std::string_view playerChar) {
    _minigameManager = rules;
    _playerChar = playerChar.empty() ? 'x' : playerChar.front();
    _aiChar = _playerChar == 'x' ? 'o' : 'x';
    // The grid starts as zero characters, which differ from `Empty`; without this fill no cell
    // would count as free.
    for (auto& row : _board) row.fill(Empty);
    const auto rows = _piecesBoard();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) rows[std::size_t(row)][std::size_t(col)]->Initialize(rules, row, col);
    }
    return _aiChar;
}

void XoXBoard::Place(const Move& move, char mark) {
    _board[std::size_t(move.Row)][std::size_t(move.Col)] = mark;
    GetPiece(move).ChangeChar(mark);
}

std::optional<int> XoXBoard::EvaluateLine(std::array<Move, 3> cells, bool playerFavor) {
    const char first = At(cells[0].Row, cells[0].Col);
    const char middle = At(cells[1].Row, cells[1].Col);
    const char last = At(cells[2].Row, cells[2].Col);
    if (first == middle && middle == last && middle != Empty) {
        // Trial marks from `Scan` reach this too, so the ends belong to a real line only straight
        // after an `Evaluate` of the board as played.
        _winningCondition = {Ref<XoXPiece>{GetPiece(cells[0])}, Ref<XoXPiece>{GetPiece(cells[2])}};
        if (middle == _playerChar) return +1;
        if (middle == _aiChar) return -1;
    }
    // The third cell is not looked at: a pair beside the middle counts even where the line is blocked.
    if (playerFavor && middle != Empty && (middle == first || middle == last) && middle == _playerChar) return +1;
    return std::nullopt;
}

int XoXBoard::Evaluate(bool playerFavor) {
    for (int row = 0; row < 3; ++row) {
        if (const auto score = EvaluateLine({Move{row, 0}, Move{row, 1}, Move{row, 2}}, playerFavor)) return *score;
    }
    for (int col = 0; col < 3; ++col) {
        if (const auto score = EvaluateLine({Move{0, col}, Move{1, col}, Move{2, col}}, playerFavor)) return *score;
    }
    if (const auto score = EvaluateLine({Move{0, 0}, Move{1, 1}, Move{2, 2}}, playerFavor)) return *score;
    if (const auto score = EvaluateLine({Move{0, 2}, Move{1, 1}, Move{2, 0}}, playerFavor)) return *score;
    return 0;
}

bool XoXBoard::IsMovesLeft() const {
    for (const auto& row : _board) {
        if (std::ranges::find(row, Empty) != row.end()) return true;
    }
    return false;
}

Move XoXBoard::FindBestMove(bool isPlayer) {
    Move move;
    // The move stays unset if the board already has a full line or no free cell, so callers test
    // for the game's end first.
    Minimax(isPlayer, move);
    return move;
}

// Tries `mark` in each free cell and gathers the equally good ones; a better score restarts the
// list. For the opponent, a first score of 0 beats 1000, further zeros join it, and a winning cell
// at -1 replaces them all.
std::vector<Move> XoXBoard::Scan(char mark, bool isMax, bool playerFavor, int& best) {
    std::vector<Move> moves;
    best = isMax ? -1000 : 1000;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            char& cell = _board[std::size_t(row)][std::size_t(col)];
            if (cell != Empty) continue;
            cell = mark;
            const int score = Evaluate(playerFavor);
            cell = Empty;
            if (isMax ? score > best : score < best) {
                moves = {Move{row, col}};
                best = score;
            } else if (score == best) {
                moves.emplace_back(row, col);
            }
        }
    }
    return moves;
}

int XoXBoard::Minimax(bool isMax, Move& move) {
    move = {};
    if (const int score = Evaluate(false); score != 0) return score;
    if (!IsMovesLeft()) return 0;

    int best = 0;
    std::vector<Move> moves = Scan(isMax ? _playerChar : _aiChar, isMax, false, best);
    // When no cell wins at once, the hint search runs again counting pairs: with the player's mark
    // at (0, 0), trying (0, 1) now scores +1.
    if (isMax && best == 0) moves = Scan(_playerChar, true, true, best);
    move = moves[std::size_t(Chance().Below(int(moves.size())))];
    return best;
}

}  // namespace XoX
