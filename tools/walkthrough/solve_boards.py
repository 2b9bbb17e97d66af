#!/usr/bin/env python3
"""Finds a move list for each arrangement board of the game.

The layouts and the neighbour lists are those of src/game/puzzles/arrange_puzzle.cpp; a move is
two taps, the cell to take from and the cell to put into, and swaps what the two cells show.
Run from the repository root; make_scripts.py imports `moves()` to write the walkthroughs.
"""
import functools
import heapq
from collections import deque

BOARDS = {
    # f6: the numbers board; tiles slide only into an empty cell.
    "numbers": dict(
        empty=11,
        first=[8, 11, 5, 11, 2, 11, 6, 1, 11, 10, 11, 11, 11, 7, 9, 3, 11, 4],
        goal=[11, 11, 11, 11, 11, 11, 11, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
        neighbours=[[3], [3, 10], [1, 2, 4], [3, 12], [7], [7, 15], [5, 6, 8], [7, 17], [10], [9, 11, 2],
                    [10, 12], [11, 13, 4], [12, 14], [13, 15], [14, 16, 6], [15, 17], [16, 18, 8], [17]],
        onto_empty_only=True),
    # f8: the dots board; any peg swaps with whatever stands in a cell its track reaches.
    "dots": dict(
        empty=10,
        first=[5, 10, 8, 10, 10, 11, 10, 7, 10, 10, 2, 10, 10, 4, 10, 10, 10, 9, 3, 10, 6, 10, 1, 10],
        goal=[1, 10, 2, 3, 10, 4, 10, 10, 10, 5, 10, 10, 10, 10, 6, 10, 10, 10, 11, 7, 10, 8, 9, 10],
        neighbours=[[2, 4, 10], [1, 5, 3], [2, 16, 15, 6], [7, 1, 11, 5], [4, 6, 2, 8], [5, 14, 3, 9],
                    [12, 8, 4], [7, 9, 5], [13, 8, 9, 6], [1, 23, 11], [4, 20, 12, 10], [7, 16, 11],
                    [9, 18, 14], [6, 22, 13, 15], [3, 19, 14], [12, 17, 20], [16, 18, 21], [17, 13, 22],
                    [15, 24, 22], [11, 21, 23, 16], [20, 22, 17, 24], [14, 21, 18, 19], [10, 24, 20],
                    [23, 19, 21]],
        onto_empty_only=False),
}


def _edges(board):
    # 0-based: edges[a] lists the cells a tile in a may move to.
    return [[b - 1 for b in row if b - 1 != a] for a, row in enumerate(board["neighbours"])]


def _distances(edges):
    n = len(edges)
    table = []
    for start in range(n):
        d = [None] * n
        d[start] = 0
        queue = deque([start])
        while queue:
            a = queue.popleft()
            for b in edges[a]:
                if d[b] is None:
                    d[b] = d[a] + 1
                    queue.append(b)
        table.append(d)
    return table


def solve(board):
    """A list of (from, to) cell numbers, 1-based, that turns `first` into `goal`."""
    edges = _edges(board)
    dist = _distances(edges)
    empty = board["empty"]
    goal = tuple(board["goal"])
    home = {tile: i for i, tile in enumerate(goal) if tile != empty}

    def estimate(state):
        # How far every tile still has to go. It may overshoot (a swap moves two tiles) and is
        # weighted besides, so the search finds a list quickly, not the shortest one.
        return sum(dist[i][home[t]] for i, t in enumerate(state) if t != empty)

    start = tuple(board["first"])
    seen = {start: None}
    frontier = [(estimate(start), 0, start)]
    while frontier:
        _, g, state = heapq.heappop(frontier)
        if state == goal:
            path = []
            while seen[state] is not None:
                state, move = seen[state]
                path.append(move)
            return path[::-1]
        for a, tile in enumerate(state):
            if tile == empty:
                continue
            for b in edges[a]:
                if board["onto_empty_only"] and state[b] != empty:
                    continue
                nxt = list(state)
                nxt[a], nxt[b] = nxt[b], nxt[a]
                nxt = tuple(nxt)
                if nxt not in seen:
                    seen[nxt] = (state, (a + 1, b + 1))
                    heapq.heappush(frontier, (g + 1 + 2 * estimate(nxt), g + 1, nxt))
    raise ValueError("the board cannot be completed")


@functools.lru_cache(maxsize=None)
def moves(name):
    return solve(BOARDS[name])


if __name__ == "__main__":
    for name in BOARDS:
        found = moves(name)
        print(name, len(found), " ".join(f"{a}>{b}" for a, b in found))
