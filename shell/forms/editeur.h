#pragma once

#include "shell/forms/feuille.h"
#include "shell/rules/edition.h"

namespace shell {

/// The text, cut short with "..." if it is wider than that.
Text Abrégé(Text texte, const Font& police, int largeur);

/// What tells one program's editor from another's.
struct DescriptionEditeur {
  Text titre;
  Text extension;  ///< With its dot.
  Text catalogue;  ///< The file that lists the others.
  int longueurMaxTitre;
  int minPhrases;
  int maxPhrases;
  /// The caption of the first page, and the guidance under it and under a sentence's fields.
  Text ongletRéglages;
  Text guideRéglages;
  Text guidePhrase;
  Font policeAperçu;
  Color encreAperçu;
  Color fondAperçu;
};

/// A teacher's editor of a file of sentences, in three pages: its settings, the list of its
/// sentences, and the fields of one sentence. A program's own derives from it, holds the sentences,
/// and puts its fields in `fraRéglages` and `fraPhrase`.
class Editeur : public FeuilleCommune {
 public:
  Editeur(Programme& programme, DescriptionEditeur description);

 protected:
  /// A text box whose changes the editor follows. A tall one wraps its text.
  class Zone : public TextBox {
   public:
    Zone(Editeur& éditeur, Container& parent, Rect place, TextView nom);
    Text Valeur() const { return Simplifié(text()); }
  };

  static constexpr Font kPolice = sans(9.75);
  static Look Légende(Rect place, Text texte);

  /// Empties the settings and the sentences.
  virtual void Vide() = 0;
  /// Lets the teacher choose a file, and takes in its content. Nothing if none was chosen.
  virtual Async<std::optional<Fiche>> Charge() = 0;
  /// Whether the settings allow sentences to be written.
  virtual Refus RefusDesRéglages() const = 0;
  /// Whether the whole can be saved or printed, beyond its settings, names and size.
  virtual Refus RefusDeLEnsemble() const = 0;
  virtual std::vector<Text> LignesDuFichier() const = 0;
  virtual std::vector<std::vector<Text>> PagesAImprimer() const = 0;

  /// These two read the catalogue anew, and may throw a FileError.
  virtual bool EstAuCatalogue(TextView fichier) const = 0;
  /// The catalogue with that entry, in its place if it has one and otherwise at the end.
  virtual std::vector<Text> CatalogueAvec(const Fiche& fiche) const = 0;

  /// One line for each sentence, of any length.
  virtual std::vector<Text> Résumés() const = 0;
  /// Puts a sentence into the fields, and the focus in the first. The rank after the last is a new
  /// sentence, here and in `RangePhrase`.
  virtual void MontrePhrase(int rang) = 0;
  /// The fields as a pupil will see them, whatever they hold.
  virtual Text Aperçu() const = 0;
  virtual Refus RefusDeLaPhrase() const = 0;
  virtual void RangePhrase(int rang) = 0;
  virtual void RetirePhrase(int rang) = 0;

  /// To be called when the teacher changes a field that is not a `Zone`.
  void Modifie();
  void AfficheAperçu() { lblAperçu.setText(Aperçu()); }
  Text Titre() const { return txtTitre.Valeur(); }
  int NbPhrases() const { return static_cast<int>(Résumés().size()); }
  /// Whether the work has no file yet.
  bool EstNouveau() const { return fichier_.empty(); }

 private:
  enum class Page { Réglages, Liste, Phrase };

  Task load() override;
  Task close() override;

  void Commence(const Fiche& fiche);
  void Retient(const Text& fichier);
  Task Nouveau();
  Task OuvreUnAutre();
  Task Sauve();
  Task ImprimeLaFiche();
  Refus RefusDuContenu(int minPhrases) const;
  Refus RefusDuNom() const;

  void Tourne(Page page);
  Task VaA(Page page);
  void Sélectionne(int rang);
  void Saisit(int rang);
  Task Ajoute();
  Task Valide();
  Task Supprime();
  Text GuideDeLaListe() const;

  /// Gives the reason, if there is one, and tells whether there was none.
  Async<bool> Accepte(Refus refus);
  Async<bool> PeutQuitterLaPhrase();
  Async<bool> PeutToutQuitter();

  static constexpr Color kPanneau = rgb(0xF4F7FC);
  static Look Bouton(Rect place, Text texte);

  const DescriptionEditeur description_;
  /// The one file that saving may replace: the one that was opened, or created here.
  Text fichier_;
  Page page_ = Page::Réglages;
  int rang_ = 0;
  /// Where the teacher goes on typing after a refusal.
  Zone* dernièreZone_ = nullptr;
  bool modifié_ = false;
  bool phraseModifiée_ = false;

  Button cmdNouveau{*this, Bouton({120, 120, 1776, 450}, u"Nouveau")};
  Button cmdOuvrir{*this, Bouton({2016, 120, 1776, 450}, u"Ouvrir...")};
  Button cmdEnregistrer{*this, Bouton({3912, 120, 1776, 450}, u"Enregistrer")};
  Button cmdImprimer{*this, Bouton({5808, 120, 1776, 450}, u"Imprimer")};
  Button cmdRetour{*this, Bouton({7704, 120, 1776, 450}, u"Retour")};
  Button cmdRéglages{*this, Bouton({120, 690, 4620, 420}, u"1. " + description_.ongletRéglages)};
  Button cmdPhrases{*this, Bouton({4860, 690, 4620, 420}, {})};

  Frame fraFiche{*this, {.at = {120, 1200, 9360, 720}, .back = kPanneau}};
  Label lblTitre{fraFiche, Légende({150, 165, 2280, 390}, u"Titre vu par les élèves :")};
  Zone txtTitre{*this, fraFiche, {2430, 165, 3960, 390}, u"Titre"};
  Label lblNom{fraFiche, Légende({6570, 165, 1200, 390}, u"Nom court :")};
  Zone txtNom{*this, fraFiche, {7770, 165, 1440, 390}, u"Nom court"};

  Frame fraListe{*this, {.at = {120, 1200, 9360, 3660}, .back = kPanneau}};
  ListBox lstPhrases{fraListe, {.at = {150, 180, 9060, 3300}, .font = kPolice}};

 protected:
  /// Both have their whole surface free.
  Frame fraRéglages{*this, {.at = {120, 2010, 9360, 4170}, .back = kPanneau}};
  Frame fraPhrase{*this, {.at = {120, 1200, 9360, 3660}, .back = kPanneau}};

 private:
  Frame fraAperçu{*this, {.at = {120, 4950, 9360, 1230}, .back = description_.fondAperçu}};
  Label lblAperçu{fraAperçu,
                  {.at = {150, 60, 9060, 1110},
                   .font = description_.policeAperçu,
                   .fore = description_.encreAperçu,
                   .align = Align::MiddleLeft}};

  Frame fraGuide{*this, {.at = {120, 6270, 9360, 840}, .back = rgb(0xFFF8D0)}};
  Label lblGuide{fraGuide, {.font = sans(9), .align = Align::MiddleLeft}};
  Button cmdAjouter{fraGuide, Bouton({5310, 180, 1230, 480}, u"Ajouter")};
  Button cmdCorriger{fraGuide, Bouton({6645, 180, 1230, 480}, u"Corriger")};
  Button cmdSupprimer{fraGuide, Bouton({7980, 180, 1230, 480}, u"Supprimer")};
  Button cmdValider{fraGuide, Bouton({6645, 180, 1230, 480}, u"Valider"), Button::Role::Default};
  Button cmdFermer{fraGuide, Bouton({7980, 180, 1230, 480}, u"Fermer"), Button::Role::Cancel};
};

}  // namespace shell
