/*
 * Leads a pupil through the shuffled sentences of an exercise and words the outcome. justes_ is
 * both the count of right answers and the row of the current sentence, so only a right answer
 * moves on. Où tells from the counts what comes next, and CommenceRevision is meant for when it
 * says AnnonceRevision.
 */
#include "silda/rules/travail.h"

#include "silda/rules/progression.h"

namespace silda {
namespace {

Text Appréciation(int erreurs) {
  if (erreurs == 0) return u"  Tu n'as fait aucune erreur, c'est parfait.";
  if (erreurs == 1) return u"   Tu n'as fait qu'une erreur, c'est excellent.";
  if (erreurs <= kErreursPermises) {
    return u"   Tu n'as fait que " + Str(erreurs) + u" erreurs, c'est bien.";
  }
  return u"   Tu as fait " + Str(erreurs) +
         u" erreurs. Je te conseille de refaire cet\n    exercice.";
}

}  // namespace

Travail::Travail(const Exercice& exercice, Random& hasard) : àFaire_(exercice.gPhrases) {
  hasard.shuffle(àFaire_);
  if (std::ssize(àFaire_) > kJustesDemandées) àFaire_.resize(kJustesDemandées);
}

Etape Travail::Où() const {
  if (justes_ < std::ssize(àFaire_)) return Etape::Phrase;
  // Asked before the count: a revision has at most 10 sentences and would pass for an exercise
  // that ran out.
  if (ModeRevision) return Etape::Resultats;
  if (justes_ < kJustesDemandées) return Etape::PlusDePhrases;
  return erreurs_ > 0 ? Etape::AnnonceRevision : Etape::Resultats;
}

const Phrase& Travail::PhraseCourante() const {
  return àFaire_.at(justes_);
}

bool Travail::VerifieMotManquant(int rang) {
  const bool juste = rang == PhraseCourante().BonneReponse;
  // Only the first miss of a sentence in the first pass lists it, so two wrong tries still give
  // one sentence to revise.
  const bool AReviser = !juste && !DerniereFausse && !ModeRevision;
  if (AReviser && std::ssize(ListeRevision) < kMaxRevision) {
    ListeRevision.push_back(PhraseCourante());
  }
  ++(juste ? justes_ : erreurs_);
  DerniereFausse = !juste;
  return juste;
}

void Travail::CommenceRevision() {
  àFaire_ = ListeRevision;
  // TotalErreurs still adds these.
  gErreursPremierPassage = std::exchange(erreurs_, 0);
  justes_ = 0;
  ModeRevision = true;
}

Text TexteRevision(int erreurs) {
  const bool seule = erreurs == 1;
  return u" Tu as fait " + Str(erreurs) + u" erreur" + (seule ? u"." : u"s.") +
         u"\n\n   Tu vas refaire " +
         (seule ? u"la phrase dans laquelle tu as fait une erreur."
                : u"les phrases dans lesquelles tu as fait des\n   erreurs.");
}

Text TexteResultats(int erreurs) {
  return u"                    R E S U L T A T S\n\n" + Appréciation(erreurs);
}

}  // namespace silda
