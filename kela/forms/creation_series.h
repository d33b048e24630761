/*
 * Declares the teacher's series editor, which the shared Editeur drives through the overridden
 * methods. Two frames occupy the same place in fraPhrase, one for sentences made of parts and one
 * for sentences with questions, and the kind held by série_ decides which is seen. Members are
 * created in the order of their declaration, so each frame must come before the controls it holds.
 */
#pragma once

#include "kela/forms/feuille.h"
#include "kela/rules/saisie.h"
#include "shell/forms/editeur.h"

namespace kela {

/// The teacher's series editor.
class CréationSéries : public AvecEtat<Globales, Editeur> {
 public:
  explicit CréationSéries(Programme& programme);

 private:
  /// The fields of one question. One of the three is in view at a time.
  struct Volet {
    // Needs the editor's fraQuestions to exist already, which holds in the constructor's body,
    // where the panels are made.
    Volet(CréationSéries& éditeur, int rang);

    OptionButton optQuestion;
    Frame fraQuestion;
    Zone txtQuestion;
    Label lblJuste;
    Label lblFausses;
    std::deque<Zone> txtRéponse;
  };

  // An empty series goes through the same path as a loaded one, so the buttons and frames follow
  // it too.
  void Vide() override { Reprend({}); }
  Async<std::optional<Fiche>> Charge() override;
  Refus RefusDesRéglages() const override { return {}; }
  Refus RefusDeLEnsemble() const override;
  std::vector<Text> LignesDuFichier() const override { return série_.Lignes(); }
  std::vector<std::vector<Text>> PagesAImprimer() const override {
    return {Listing(série_, Titre())};
  }

  bool EstAuCatalogue(TextView fichier) const override;
  std::vector<Text> CatalogueAvec(const Fiche& fiche) const override;

  std::vector<Text> Résumés() const override;
  void MontrePhrase(int rang) override;
  Text Aperçu() const override;
  // Judges what the fields hold now, not the sentence stored in série_.
  Refus RefusDeLaPhrase() const override { return Saisi().Refuse(série_.gTypeSerie); }
  void RangePhrase(int rang) override;
  void RetirePhrase(int rang) override;

  void Reprend(SerieDePhrases série);
  void AfficheType();
  void MontreVolet(int rang);
  bool AvecQuestions() const { return série_.gTypeSerie == TypeSerie::Questions; }
  Saisie Saisi() const;

  // Typing alone changes no sentence here: they change through Reprend, RangePhrase and
  // RetirePhrase.
  SerieDePhrases série_;
  /// The variant or the question that the preview shows: the last one worked on.
  int enVue_ = 0;

  Label lblType{fraRéglages, Légende({150, 120, 9060, 390}, u"Sorte de série :")};
  // A deque adds at its end without moving the controls already built, so references to them stay
  // valid. The other lists of controls rely on this too.
  std::deque<OptionButton> optType;
  std::deque<Label> lblRôle;

  Frame fraParties{fraPhrase, {.at = {0, 0, 9360, 3660}, .border = false}};
  Label lblDébut{fraParties,
                 Légende({150, 60, 9060, 330}, u"Le début de la phrase, ou la phrase entière :")};
  Zone txtDébut{*this, fraParties, {150, 390, 9060, 390}, u"Début de la phrase"};
  Label lblVariantes{
      fraParties,
      Légende(
          {150, 870, 9060, 330},
          u"Variantes du milieu, tirées au hasard (facultatif). Pour une variante vide, écrivez " +
              Text(kRien) + u" :")};
  std::deque<Zone> txtVariante;
  Label lblFin{fraParties,
               Légende({150, 2130, 9060, 330}, u"La fin de la phrase, avec son point :")};
  // Optional so that the constructor can create it between the variants and the intruders, which
  // gives it its place in the Tab order.
  std::optional<Zone> txtFin;
  Label lblIntrus{fraParties, Légende({150, 3000, 3000, 480},
                                      u"Mots intrus pour Reconstitution (facultatif) :")};
  std::deque<Zone> txtIntrus;

  Frame fraQuestions{fraPhrase, {.at = {0, 0, 9360, 3660}, .border = false}};
  Label lblLecture{fraQuestions, Légende({150, 60, 9060, 330}, u"La phrase à lire :")};
  Zone txtLecture{*this, fraQuestions, {150, 390, 9060, 660}, u"Phrase à lire"};
  std::deque<Volet> volets_;
};

}  // namespace kela
