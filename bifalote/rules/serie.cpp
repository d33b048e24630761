#include "bifalote/rules/serie.h"

#include <algorithm>

#include "bifalote/rules/exercices.h"

namespace bifalote {
namespace {

// Six triplets a b c a level: the base number's, then one for each distance from it. A triplet
// draws among about a x 10^b values from 10^b up, which count as 10^c thousandths.
constexpr std::array<std::string_view, kNiveauDécimal> kTriplets{
    "823803104813804813", "833803104813105823", "843803804105823106", "853104105823106833",
    "803802801801800800"};

struct Triplet {
  Triplet(int niveau, int numéro) {
    const std::string_view abc = kTriplets.at(niveau - 1).substr(3 * numéro, 3);
    plancher = static_cast<int>(DixPuissance(abc[1] - '0'));
    étendue = (abc[0] - '0') * plancher;
    millièmes = DixPuissance(abc[2] - '0');
  }

  long long Base(Random& hasard) const { return (plancher + hasard.below(étendue)) * millièmes; }

  long long Ecart(Random& hasard) const {
    if (étendue == 1) return millièmes;
    const int écart = plancher + 1 + hasard.below(étendue - 2);
    return (écart % 10 == 0 ? écart + 1 : écart) * millièmes;
  }

  int plancher;
  int étendue;
  long long millièmes;
};

// Only the second of two like triplets can repeat a number; its mirror image is then free.
std::array<Nombre, Serie::kTaille> TireNombres(int niveau, Random& hasard) {
  const long long base = Triplet(niveau, 0).Base(hasard);
  std::array<Nombre, Serie::kTaille> nombres{Nombre(base, -3)};
  for (int i = 1; i < Serie::kTaille; ++i) {
    long long écart = Triplet(niveau, i).Ecart(hasard);
    if (hasard.below(2) == 0) écart = -écart;
    if (std::ranges::count(nombres, Nombre(base + écart, -3)) > 0) écart = -écart;
    nombres[i] = Nombre(base + écart, -3);
  }
  return nombres;
}

}  // namespace

Serie Serie::TireSerie(int niveau, Random& hasard) {
  Serie série;
  série.décimale_ = niveau == kNiveauDécimal;
  série.NombresSerie = TireNombres(niveau, hasard);
  série.croissante_ = hasard.below(2) == 0;
  std::span autres = std::span(série.NombresSerie).subspan(1);
  hasard.shuffle(autres);
  return série;
}

int Serie::RangDe(int ligne) const {
  return static_cast<int>(std::ranges::count_if(NombresSerie, [&](const Nombre& autre) {
    return croissante_ ? autre < NombresSerie[ligne] : autre > NombresSerie[ligne];
  }));
}

Serie::Choix Serie::Choisit(int ligne) {
  if (RangDe(ligne) != Rang) {
    ++erreurs_;
    return Rang == 0 && RangDe(ligne) == kTaille - 1 ? Choix::ErreurDOrdre : Choix::Faux;
  }
  classement_ += Ligne(ligne);
  ++Rang;
  if (!Finie()) classement_ += croissante_ ? u"  <" : u"  >";
  return Choix::Juste;
}

Text Serie::Ligne(int ligne) const {
  if (Classé(ligne)) return {};
  const Nombre& nombre = NombresSerie[ligne];
  if (!décimale_) return u"  " + SepareMilliers(nombre);
  return (nombre < Nombre(1) ? u"    " : u"   ") + nombre.Texte();
}

Text Serie::AideDécimale(int ligne) const {
  if (Classé(ligne)) return {};
  const Nombre& nombre = NombresSerie[ligne];
  return (nombre < Nombre(1) ? u"=  " : u"= ") + nombre.Texte(3);
}

}  // namespace bifalote
