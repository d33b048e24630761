/*
 * Declares the answers that the exercise form gives to the shared editor's questions. Many of them
 * call Saisi afresh, so they judge what the form holds at that moment and not an earlier copy.
 */
#pragma once

#include "shell/forms/editeur.h"
#include "silda/forms/feuille.h"
#include "silda/rules/brouillon.h"

namespace silda {

/// The teacher's exercise editor.
class CréationExercices : public AvecEtat<Globales, Editeur> {
 public:
  explicit CréationExercices(Programme& programme);

 private:
  void Vide() override { Reprend({}); }
  Async<std::optional<Fiche>> Charge() override;
  Refus RefusDesRéglages() const override { return Saisi().RefusDesRéponses(); }
  Refus RefusDeLEnsemble() const override { return Saisi().RefusDesPhrases(); }
  // Unused rows are dropped here, so the answer numbers written can be lower than the rows on the
  // form.
  std::vector<Text> LignesDuFichier() const override { return Saisi().AuPropre().Lignes(); }
  std::vector<std::vector<Text>> PagesAImprimer() const override;

  bool EstAuCatalogue(TextView fichier) const override;
  std::vector<Text> CatalogueAvec(const Fiche& fiche) const override;

  std::vector<Text> Résumés() const override;
  void MontrePhrase(int rang) override;
  Text Aperçu() const override;
  // The sentence being typed is passed separately, as it may not be in `phrases` yet.
  Refus RefusDeLaPhrase() const override { return Saisi().RefusDe(PhraseSaisie(), u"La phrase"); }
  void RangePhrase(int rang) override;
  // The rank must be that of a stored sentence; one past the end is not allowed.
  void RetirePhrase(int rang) override { phrases.erase(phrases.begin() + rang); }

  void Reprend(const Brouillon& brouillon);
  Brouillon Saisi() const;
  Phrase PhraseSaisie() const;

  // Each BonneReponse is an index shared by txtMot, txtAide and optRéponse. Emptying a row
  // therefore shifts no other answer.
  std::vector<Phrase> phrases;

  Label lblMots{fraRéglages, Légende({510, 120, 2100, 390}, u"Réponses proposées")};
  Label lblAides{fraRéglages,
                 Légende({2730, 120, 6480, 390},
                         u"Aide montrée à l'élève qui n'a pas trouvé cette réponse (facultative)")};
  // Filled in place by the constructor; adding at the end of a deque does not move the controls
  // already there.
  std::deque<Label> lblNuméro;
  std::deque<Zone> txtMot;
  std::deque<Zone> txtAide;

  Label lblPhrase{fraPhrase, Légende({150, 120, 9060, 390},
                                     u"La phrase, avec trois points (...) à la place du mot :")};
  Zone txtPhrase{*this, fraPhrase, {150, 510, 9060, 1050}, u"Phrase"};
  Label lblRéponse{fraPhrase, Légende({150, 1740, 9060, 390}, u"Sa bonne réponse :")};
  std::deque<OptionButton> optRéponse;
  /// Never seen: selected for as long as the teacher has chosen none of the others.
  OptionButton optAucune{fraPhrase, {.visible = false}};
};

}  // namespace silda
