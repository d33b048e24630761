/*
 * Tells a pupil which part of a wrong answer to look at. The checks go from coarse to fine: the
 * comma, the number of digits, then the highest digit that differs, so 407 for 470 points to the
 * tens. The two numbers must differ.
 */
#include "bifalote/rules/question.h"

#include "bifalote/rules/mots.h"

namespace bifalote {

Text ChiffreFautif(const Nombre& réponse, const Nombre& attendu) {
  const Text début = u"Tu as écrit " + Lisible(réponse) + u" : ";
  if (réponse.EstEntier() != attendu.EstEntier()) {
    return début +
           (attendu.EstEntier() ? u"la réponse n'a pas de virgule." : u"il manque la virgule.");
  }
  if (réponse.PremierRang() != attendu.PremierRang()) {
    return début + (réponse > attendu ? u"il y a trop de chiffres" : u"il manque des chiffres") +
           (attendu.EstEntier() ? u"." : u" avant la virgule.");
  }
  return début + u"le chiffre des " + NomDuRang(RangQuiDiffère(réponse, attendu)) +
         u" n'est pas le bon.";
}

Text RéponseJuste(TextView égalité) {
  return u"La réponse juste est : " + Text(égalité);
}

}  // namespace bifalote
