/*
 * Sorts a wrong word into one kind of mistake, then words it for the pupil. The tests run from the
 * most specific to the most general, and their order decides the answer.
 */
#include "fyno/rules/diagnostic.h"

#include <algorithm>

namespace fyno {
namespace {

// An accented letter is neither a capital nor a small letter.
bool CommenceEntre(TextView mot, char16_t première, char16_t dernière) {
  // front() needs a character: DiagnostiqueMot turns away an empty typed word first, and LitMot
  // refuses an empty answer.
  return mot.front() >= première && mot.front() <= dernière;
}

}  // namespace

Faute DiagnostiqueMot(TextView MotTape, const Mot& mot) {
  if (MotTape.empty()) return Faute::AutreMot;
  if (CommenceEntre(MotTape, u'A', u'Z') && CommenceEntre(mot.réponse, u'a', u'z')) {
    return Faute::MajusculeEnTrop;
  }
  // For "Paris" the stem is "ari", without the capital, so "paris" gets past this line to the test
  // for a forgotten capital.
  if (!contains(MotTape, mot.radical)) return Faute::AutreMot;
  if (CommenceEntre(mot.réponse, u'A', u'Z') && slice(MotTape, 1) == slice(mot.réponse, 1)) {
    return Faute::MajusculeOubliée;
  }
  // With "commence", whose ending is "e", "commenca" is a wrong ending and "commencce" a spelling
  // mistake. The max keeps the start at 0 when the typed word is shorter than the ending.
  const Text fin = slice(MotTape, std::max(length(MotTape) - mot.lgTerminaison, 0));
  return fin == mot.terminaison ? Faute::Orthographe : Faute::Terminaison;
}

Text Verdict(Faute faute) {
  switch (faute) {
    case Faute::MajusculeEnTrop: return u"Pourquoi mettre une majuscule à ce mot ?";
    case Faute::MajusculeOubliée: return u"Le mot que tu cherches a besoin d'une majuscule.";
    case Faute::Orthographe:
      return u"Je crois que tu as choisi le bon mot, mais il y a une erreur d'orthographe.";
    case Faute::Terminaison: return u"Erreur dans la terminaison.";
    case Faute::AutreMot: break;
  }
  return u"Ce mot n'est pas celui que j'attends.";
}

}  // namespace fyno
