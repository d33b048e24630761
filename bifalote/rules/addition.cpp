/*
 * Draws, words and marks questions that add or remove one unit of some rank. The start is held as
 * a count of hundredths, so whole and decimal levels share the same integer arithmetic. Juge
 * compares the reply with the expected result, and on a mistake joins a diagnosis from Erreur to
 * the rule from Méthode.
 */
#include "bifalote/rules/addition.h"

#include "bifalote/rules/exercices.h"
#include "bifalote/rules/mots.h"

namespace bifalote {
namespace {

constexpr int kCentièmes = -2, kCentaines = 2;

}  // namespace

Addition Addition::Tire(int niveau, Random& hasard) {
  const bool décimal = niveau == kNiveauDécimal;
  // Level 1 starts at rank 2, the hundreds, which gives 3 digits; each whole level adds one. The
  // decimal level runs from tens to hundredths.
  const int premier = décimal ? 1 : niveau + 1, dernier = décimal ? kCentièmes : 0;
  const Sens sens = hasard.below(2) == 0 ? Ajoute : Enlève;
  const int rang = décimal ? hasard.pick(std::array{-2, -2, -1, -1, 0, 1}) : hasard.below(3);
  // The digits from `rang` up to this one, left out, pass the carry on.
  const bool retenue = rang < premier && hasard.below(3) > 0;
  const int finDeRetenue = retenue ? hasard.between(rang + 1, premier) : rang;

  long long centièmes = 0;
  for (int r = premier; r >= dernier; --r) {
    // The first digit is never 0 and no carry overwrites it, so taking away one unit of a rank up
    // to premier can't go below zero. Attendu counts on that.
    int chiffre = hasard.between(r == premier || r == kCentièmes ? 1 : 0, 9);
    // Adding a ten with premier 3 and finDeRetenue 3 turns ranks 1 and 2 into 9: 3 995 becomes 4
    // 005.
    if (r >= rang && r < finDeRetenue) chiffre = sens == Ajoute ? 9 : 0;
    centièmes += chiffre * DixPuissance(r - kCentièmes);
  }
  return {centièmes, sens, rang};
}

std::optional<Nombre> Addition::Résultat(int sens, int rang) const {
  const long long résultat = centièmes_ + sens * DixPuissance(rang - kCentièmes);
  if (résultat < 0) return std::nullopt;
  return Nombre(résultat, kCentièmes);
}

Text Addition::Consigne() const {
  return (sens_ == Ajoute ? u"Ajoute " : u"Enlève ") + UnDuRang(rang_) + u" à ce nombre.";
}

Text Addition::Enoncé() const {
  return Lisible(Départ()) + (sens_ == Ajoute ? u" + " : u" - ") + UnDuRang(rang_);
}

Text Addition::Egalité() const {
  return Enoncé() + u"  =  " + Lisible(Attendu());
}

Jugement Addition::Juge(const Nombre& réponse) {
  if (réponse == Attendu()) return Jugement::Juste(Egalité());
  return Jugement::Faux(Erreur(réponse) + u"\n" + Méthode());
}

Text Addition::Erreur(const Nombre& réponse) const {
  if (réponse == Départ()) return u"Tu as recopié " + Lisible(réponse) + u" sans le changer.";
  for (const Sens sens : {Ajoute, Enlève}) {
    for (int rang = kCentièmes; rang <= kCentaines; ++rang) {
      // A result below zero is nullopt, which differs from any number and is passed over. The
      // right pair can't match, as Juge has already accepted that reply. For 3 995 plus a ten, 3
      // 996 is found as one unit added.
      if (réponse != Résultat(sens, rang)) continue;
      return u"En écrivant " + Lisible(réponse) +
             (sens == Ajoute ? u", tu as ajouté " : u", tu as enlevé ") + UnDuRang(rang) +
             (sens_ == Ajoute ? u" au lieu d'ajouter " : u" au lieu d'enlever ") + UnDuRang(rang_) +
             u".";
    }
  }
  return ChiffreFautif(réponse, Attendu());
}

Text Addition::Méthode() const {
  const int chiffre = Départ().Chiffre(rang_);
  const Text repère = u"Dans " + Lisible(Départ()) + u", le chiffre des " + NomDuRang(rang_) +
                      u" est " + Chiffres(chiffre);
  const Text voisins = NomDuRang(rang_ + 1);
  // A 9 when adding or a 0 when removing are the two cases that touch the next rank.
  if (sens_ == Ajoute && chiffre == 9) {
    return repère + u" : il devient 0, et il y a une retenue aux " + voisins + u".";
  }
  if (sens_ == Enlève && chiffre == 0) {
    return repère + u" : il devient 9, et il faut enlever 1 aux " + voisins + u".";
  }
  return repère + u" : c'est le seul qui change.";
}

}  // namespace bifalote
