/*
 * Leads a series of questions: Suivante draws one, Propose marks each reply and updates the shared
 * score, and Conseil looks at that score to suggest something easier. Suivante has to fill
 * question_ before Propose uses it.
 */
#include "bifalote/rules/interrogation.h"

#include "bifalote/rules/addition.h"
#include "bifalote/rules/devinette.h"
#include "bifalote/rules/ecriture.h"
#include "bifalote/rules/multiplication.h"

namespace bifalote {
namespace {

constexpr int kErreursParQuestion = 2;
constexpr int kErreursAvantConseil = 6;

std::unique_ptr<Question> TireQuestion(const Globales& état, Random& hasard) {
  switch (état.gExercice) {
    case Exercice::Addition:
      return std::make_unique<Addition>(Addition::Tire(état.gNiveau, hasard));
    case Exercice::Encadrement:
      return std::make_unique<Encadrement>(Encadrement::Tire(état.gNiveau, hasard));
    case Exercice::Ecriture:
      return std::make_unique<Ecriture>(Ecriture::Tire(état.gNiveau, hasard));
    case Exercice::Multiplication:
      // Takes the number of successes, not a level, since this exercise offers no choice of level.
      return std::make_unique<Multiplication>(Multiplication::Tire(état.gCoupsReussis, hasard));
    default: return std::make_unique<Devinette>(Devinette::Tire(hasard));
  }
}

}  // namespace

void Interrogation::Suivante() {
  question_ = TireQuestion(état_, hasard_);
  erreurs_ = 0;
}

Interrogation::Essai Interrogation::Propose(TextView saisie) {
  using enum Jugement::Verdict;
  // Unreadable input returns before the count, so it costs the pupil nothing.
  if (!EstUnNombre(saisie)) {
    return {Issue::Illisible, u"Ecris un nombre, avec des chiffres et une virgule au plus."};
  }
  const auto [verdict, commentaire] = question_->Juge(Nombre::Lit(saisie));
  état_.Compte(verdict != Faux);
  if (verdict != Faux) return {verdict == Juste ? Issue::Juste : Issue::Approche, commentaire};
  // The increment stands first so that it always runs. The game has no correction, so it never
  // ends in Echec.
  const bool dernière = ++erreurs_ >= kErreursParQuestion && !question_->Correction().empty();
  return {dernière ? Issue::Echec : Issue::Erreur, commentaire};
}

Text Interrogation::Conseil() {
  const int erreurs = état_.gCoupsJoues - état_.gCoupsReussis;
  // Given once, from 6 errors and only when they outnumber the successes: 7 against 7 stays
  // silent, 8 against 7 speaks.
  if (conseillé_ || erreurs < kErreursAvantConseil || erreurs <= état_.gCoupsReussis) return {};
  conseillé_ = true;
  return Text(u"Tu as fait beaucoup d'erreurs. Tu peux cliquer sur ABANDON, puis choisir un ") +
         (état_.gNiveau > 1 ? u"niveau" : u"exercice") + u" plus facile.";
}

}  // namespace bifalote
