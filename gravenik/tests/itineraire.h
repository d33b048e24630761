/*
 * Searches a level's maze breadth first, which gives the tests a route with the fewest cells from
 * the starting cell to the exit.
 */
#pragma once

#include <map>
#include <queue>

#include "gravenik/rules/labyrinthe.h"

namespace gravenik {

/// The cells to step on, one after the other, to leave a level's maze.
inline std::vector<Case> ShortestRoute(const Niveau& niveau) {
  Random hasard(0);
  const Labyrinthe maze(niveau, hasard);
  std::map<Case, std::vector<Case>> routes{{maze.CaseCourante(), {}}};
  for (std::queue<Case> open({maze.CaseCourante()}); !open.empty(); open.pop()) {
    const Case here = open.front();
    for (const Direction direction : kDirections) {
      const std::optional<Case> next = maze.grille().Voisine(here, direction);
      if (!next || routes.contains(*next) || maze.murs().contains(std::minmax(here, *next)))
        continue;
      (routes[*next] = routes[here]).push_back(*next);
      open.push(*next);
    }
  }
  // The exit closes the row that the start opens: from cell 36 with nine columns, 36 + 9 - 1 = 44.
  return routes.at(maze.CaseCourante() + niveau.NbColonnes - 1);
}

}  // namespace gravenik
