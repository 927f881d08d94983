#pragma once

#include <array>

#include "minigames/common/Touch.h"

namespace XoX {

class XoXRules;

/// A cell of the board: rows run top (0) to bottom (2), columns left (0) to right (2).
struct Move {
    Move() = default;
    Move(int row, int col) : Row(row), Col(col) {}

    int Row = -1;
    int Col = -1;

    bool IsSet() const { return Row >= 0 && Col >= 0; }
    friend bool operator==(const Move&, const Move&) = default;
};

inline constexpr char Empty = '_';

struct PieceSetup {
    Ref<SceneObject> _renderer;  ///< The hint, hidden until it flashes.
    Ref<Image> _hintImage;
    TexturePtr _xSprite;
    TexturePtr _oSprite;
    Ref<Model> _tile;
    Ref<Touch> _touch;  ///< On the cell's collider.
};

/// One cell of the board, which takes the player's mark when touched in the player's turn.
class XoXPiece final : public ComponentWith<PieceSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(XoXRules& rules, int row, int col);
    void ChangeChar(char mark) { _char = mark; }
    char Char() const { return _char; }
    const Move& Position() const { return _position; }

    /// Shows the mark to play here, blinking once a second from two seconds on.
    void Flash(char mark);
    void StopFlash();
    bool IsFlashing() const { return _flash; }
    /// Lights the tile as part of a finished line: the player's, or the opponent's.
    void Light(bool playersLine);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPressed(const PointerEvent&);

    Ref<XoXRules> _minigameManager;
    Move _position;
    char _char = Empty;
    bool _flash = false;
    float _currentFlash = 0;
    int _lastFlash = 0;
};

using Row = std::array<Ref<XoXPiece>, 3>;

struct BoardSetup {
    Row _rowTop;
    Row _rowMid;
    Row _rowBot;
};

/// The marks on the board, the lines they make and the opponent's one-move look ahead.
class XoXBoard final : public ComponentWith<BoardSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Gives the opponent's mark.
    char Initialize(XoXRules& rules, std::string_view playerChar);

    /// +1 for a line of the player's, -1 for one of the opponent's, 0 for none. With `playerFavor`, a pair of the
    /// player's beside a line's middle counts as a line.
    int Evaluate(bool playerFavor);
    bool IsMovesLeft() const;
    /// The opponent's move, or with `isPlayer` the hint for the player.
    Move FindBestMove(bool isPlayer);

    void MakePlayerMove(const Move& move) { Place(move, _playerChar); }
    void MakeAIMove(const Move& move) { Place(move, _aiChar); }

    XoXPiece& GetPiece(const Move& move) const { return *_piecesBoard()[std::size_t(move.Row)][std::size_t(move.Col)]; }
    Vec3 GetPiecePositionOfIndex(const Move& move) const { return GetPiece(move).Object().Position(); }
    /// The two end pieces of the last full line that `Evaluate` found.
    const std::array<Ref<XoXPiece>, 2>& GetWinningPieces() const { return _winningCondition; }

    char PlayerChar() const { return _playerChar; }
    char AIChar() const { return _aiChar; }
    char At(int row, int col) const { return _board[std::size_t(row)][std::size_t(col)]; }

private:
    std::array<Row, 3> _piecesBoard() const { return {_rowTop, _rowMid, _rowBot}; }
    void Place(const Move& move, char mark);
    /// A score for one line of three cells, or nothing.
    std::optional<int> EvaluateLine(std::array<Move, 3> cells, bool playerFavor);
    int Minimax(bool isMax, Move& move);
    std::vector<Move> Scan(char mark, bool isMax, bool playerFavor, int& best);

    std::array<std::array<char, 3>, 3> _board{};
    char _playerChar = 'x';
    char _aiChar = 'o';
    std::array<Ref<XoXPiece>, 2> _winningCondition;
    Ref<XoXRules> _minigameManager;
};

}  // namespace XoX
