/*
 * Draws two bounds, accepts any number strictly between them and explains why another is refused.
 * Bornes::Refus does the judging, and its empty text means the number fits. Encadrement adds a
 * hint and an example to it.
 */
#include "bifalote/rules/encadrement.h"

#include "bifalote/rules/exercices.h"
#include "bifalote/rules/mots.h"

namespace bifalote {
namespace {

/// Why a number lies on the wrong side of a bound.
Text Comparaison(const Nombre& nombre, const Nombre& borne) {
  const bool petit = nombre < borne;
  const Text constat = Lisible(nombre) +
                       (petit ? u" est plus petit que " : u" est plus grand que ") +
                       Lisible(borne) + u" : ";
  // Comparing lengths settles it before any digit is looked at.
  if (nombre.PremierRang() != borne.PremierRang()) {
    return constat + (petit ? u"il a moins de chiffres" : u"il a plus de chiffres") +
           (nombre.EstEntier() && borne.EstEntier() ? u"." : u" dans sa partie entière.");
  }
  // There is a rank to find because Refus calls this only for numbers that differ.
  const int rang = RangQuiDiffère(nombre, borne);
  return constat + u"au rang des " + NomDuRang(rang) + u", " + Chiffres(nombre.Chiffre(rang)) +
         (petit ? u"\u00A0<\u00A0" : u"\u00A0>\u00A0") + Chiffres(borne.Chiffre(rang)) + u".";
}

}  // namespace

Text Bornes::Autour(TextView milieu) const {
  return Lisible(basse) + u"  <  " + Text(milieu) + u"  <  " + Lisible(haute);
}

Text Bornes::Refus(const Nombre& nombre) const {
  if (nombre < basse) return Comparaison(nombre, basse);
  if (nombre > haute) return Comparaison(nombre, haute);
  if (nombre != basse && nombre != haute) return {};
  return Lisible(nombre) + u" est déjà écrit : il faut un nombre plus " +
         (nombre == basse ? u"grand." : u"petit.");
}

Encadrement Encadrement::Tire(int niveau, Random& hasard) {
  if (niveau == kNiveauDécimal) {
    // Neighbours such as 4,3 and 4,4, which take one more decimal to part; or else 4,26 and 4,3.
    const int décimales = hasard.between(1, 3);
    // With 2 decimales and 43 drawn, haute is 430 hundredths, or 4,3. Taking off 10 leaves 4,2 and
    // taking off 4 leaves 4,26.
    const int haute = 10 * hasard.between(2, static_cast<int>(DixPuissance(décimales)));
    return {haute - (hasard.below(3) > 0 ? 10 : hasard.between(2, 9)), haute, -décimales};
  }
  // Around a round number, where several digits change at once.
  const int plancher = static_cast<int>(DixPuissance(niveau + 1));
  const int pas = static_cast<int>(DixPuissance(hasard.between(1, niveau + 1)));
  // At level 1 with pas 100, rond runs from 200 to 900. Staying one step inside both ends keeps
  // the two bounds at 3 digits.
  const int rond = pas * hasard.between(plancher / pas + 1, 10 * plancher / pas - 1);
  // The gap is at least 2 even when haute is rond itself, so the halfway example lies strictly
  // inside.
  return {rond - hasard.between(2, 9), rond + hasard.below(6), 0};
}

Jugement Encadrement::Juge(const Nombre& réponse) {
  Text refus = bornes_.Refus(réponse);
  if (refus.empty()) return Jugement::Juste(bornes_.Autour(Lisible(réponse)));
  if (décimales_ > 0) {
    // Both bounds are written with the same number of decimals: 4,2 and 4,3 become 4,20 and 4,30.
    refus += u"\nAvec des zéros, c'est plus facile : cherche entre " +
             bornes_.basse.Texte(décimales_) + u" et " + bornes_.haute.Texte(décimales_) + u".";
  }
  return Jugement::Faux(refus);
}

Text Encadrement::Correction() const {
  return u"Tu pouvais écrire, par exemple : " + bornes_.Autour(Lisible(exemple_));
}

}  // namespace bifalote
