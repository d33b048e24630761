/*
 * Turns an exercise into rows for the editor and back, and words the reasons for refusing a draft.
 * De and AuPropre are opposites, except that AuPropre closes up unused rows and renumbers the
 * answers. Each check stops at its first reason, and an empty Refus means there is none.
 */
#include "silda/rules/brouillon.h"

#include <algorithm>

namespace silda {
namespace {

constexpr int kLongueurMaxMot = 20;

/// A fourth dot is the full stop of a sentence that ends on its gap.
bool AUnSeulTrou(const Phrase& phrase) {
  // The line break marks where the gap was. Four dots leave one after it and pass; five leave two
  // and are refused.
  const Text reste = phrase.Avec(u"\n");
  return reste != phrase.TextePhrase && !contains(reste, kTrou) && !contains(reste, u"\n..");
}

}  // namespace

Brouillon Brouillon::De(const Exercice& exercice) {
  Brouillon brouillon{.rangées = {}, .phrases = exercice.gPhrases};
  for (int i = 0; i < exercice.gNbMotsProposes(); ++i) {
    const Text mot = trimmed(exercice.gMotsProposes[i]);
    brouillon.rangées[i].mot = mot.empty() ? kRien : mot;
    if (exercice.gAvecAides()) brouillon.rangées[i].aide = exercice.gAidesMots[i];
  }
  return brouillon;
}

Exercice Brouillon::AuPropre() const {
  Exercice exercice;
  std::vector<int> rangs;
  for (const auto& [mot, aide] : rangées) {
    // Each row notes the position its word will take. Rows ver, empty, vert give 0, 1, 1, so a
    // sentence on row 2 gets answer 1.
    rangs.push_back(exercice.gNbMotsProposes());
    if (mot.empty()) continue;
    exercice.gMotsProposes.push_back(mot == kRien ? Text() : mot);
    exercice.gAidesMots.push_back(aide);
  }
  if (std::ranges::all_of(exercice.gAidesMots, &Text::empty)) exercice.gAidesMots.clear();
  // The row of each stored sentence must be a valid index; -1 is not allowed here.
  for (const auto& [texte, rangée] : phrases) exercice.gPhrases.push_back({texte, rangs[rangée]});
  return exercice;
}

Refus Brouillon::RefusDesRéponses() const {
  using enum Présence;
  std::vector<Text> proposés;
  int numéro = 0;
  for (const auto& [mot, aide] : rangées) {
    // Unused rows are counted too, so the number matches the label on the form.
    const Text réponse = u"La réponse" + Str(++numéro);
    if (mot.empty() && aide.empty()) continue;
    if (Refus refus = RefusDeLaLigne(réponse, mot, kLongueurMaxMot)) return refus;
    if (Refus refus = RefusDeLaLigne(u"L'aide" + Str(numéro), aide, kColonnes, Facultative)) {
      return refus;
    }
    // Compares answers as the pupil would read them, so the empty answer cannot be offered twice
    // under two spellings.
    const Text libellé = mot == kRien ? Libellé({}) : mot;
    if (std::ranges::count(proposés, libellé) > 0) return réponse + u" est déjà proposée.";
    proposés.push_back(libellé);
  }
  if (proposés.size() < 2) return u"Ecrivez d'abord au moins deux réponses à proposer aux élèves.";
  return {};
}

Refus Brouillon::RefusDe(const Phrase& phrase, const Text& sujet) const {
  if (Refus refus = RefusDeLaLigne(sujet, phrase.TextePhrase, 3 * kColonnes)) return refus;
  if (!AUnSeulTrou(phrase)) {
    return sujet + u" doit contenir une fois, et une seule, trois points (...) à la place du mot.";
  }
  if (!MiseEnPage(phrase, AuPropre().LargeurTrou()).Tient()) {
    return sujet + u" ne tient pas sur les trois lignes de l'écran.";
  }
  // The sign is tested first, because a negative rank cannot index the rows.
  if (phrase.BonneReponse < 0 || rangées[phrase.BonneReponse].mot.empty()) {
    return sujet + u" n'a pas de bonne réponse : choisissez-la.";
  }
  return {};
}

Refus Brouillon::RefusDesPhrases() const {
  int numéro = 0;
  for (const Phrase& phrase : phrases) {
    if (Refus refus = RefusDe(phrase, u"La phrase" + Str(++numéro))) return refus;
  }
  return {};
}

}  // namespace silda
