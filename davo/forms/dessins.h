#pragma once

#include "davo/rules/probleme.h"
#include "platform/ui/canvas.h"

namespace davo {

inline constexpr Size kTailleFigure{8775, 3000}, kTailleTableau{8895, 1095};

void DessineFigure(Canvas& image, const Figure& figure);
/// Where column `rang` of a conversion table stands, from 0, between its borders.
Rect ColonneDuTableau(int rang);
/// `numéro` is the table's own, which tells those of areas and volumes.
void DessineTableau(Canvas& image, const std::vector<Text>& entêtes, int numéro);

}  // namespace davo
