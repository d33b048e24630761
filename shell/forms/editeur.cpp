/*
 * Lets a teacher compose an exercise file on three pages: its settings, the list of its sentences,
 * and one sentence at a time. `Tourne` switches between them and resets what belongs to the page
 * being left, so the handlers first ask whether a sentence in progress may be dropped. Edits to a
 * sentence stay in its fields, under `phraseModifiée_`, until `Valide` stores them; `modifié_`
 * then covers the file until `Sauve` has written it. Checks return a `Refus`, empty when all is
 * well, which `Accepte` shows to the teacher. Storage, previews and the checks on sentences are
 * reached through methods such as `RangePhrase` and `RefusDeLaPhrase`.
 */
#include "shell/forms/editeur.h"

#include "shell/forms/impression.h"

namespace shell {
namespace {

// Far beyond any field's own limit, which is explained to the teacher rather than imposed.
constexpr int kLongueurMaxSaisie = 400;
// A field taller than this accepts several lines.
constexpr int kHauteurDUneLigne = 500;
// Width left free at the right of the list when its lines are shortened.
constexpr int kAscenseur = 450;
constexpr TextView kAttention = u"A T T E N T I O N";

Text Phrases(int nombre) {
  return Chiffres(nombre) + (nombre > 1 ? u" phrases" : u" phrase");
}

}  // namespace

// Bisects for the longest beginning that fits with its dots: `tient` is a length that fits,
// `déborde` one that does not. If 6 of 10 characters fit, the tries are 5, 7 and 6, and the two
// bounds meet at 6 and 7. When nothing fits, the dots alone are returned.
Text Abrégé(Text texte, const Font& police, int largeur) {
  if (textWidth(texte, police) <= largeur) return texte;
  int tient = 0;
  for (int déborde = length(texte); déborde - tient > 1;) {
    const int milieu = (tient + déborde) / 2;
    (textWidth(slice(texte, 0, milieu) + u"...", police) <= largeur ? tient : déborde) = milieu;
  }
  return slice(texte, 0, tient) + u"...";
}

Editeur::Zone::Zone(Editeur& éditeur, Container& parent, Rect place, TextView nom)
    : TextBox(parent, {.at = place, .font = kPolice},
              {.multiLine = place.height > kHauteurDUneLigne, .maxLength = kLongueurMaxSaisie}) {
  setSpokenName(nom);
  // The last field changed is remembered so that `Accepte` can put the focus back there. The
  // handler holds the field's address, so a Zone must stay where it was built.
  onChange = [this, &éditeur] {
    éditeur.dernièreZone_ = this;
    éditeur.Modifie();
  };
  onEnter = [&éditeur] { return éditeur.Valide(); };
}

Look Editeur::Légende(Rect place, Text texte) {
  return {.at = place, .text = std::move(texte), .font = sansBold(9), .align = Align::MiddleLeft};
}

Look Editeur::Bouton(Rect place, Text texte) {
  return {.at = place, .text = std::move(texte), .font = sansBold(9.75)};
}

// The base class reads the title before the description is moved into its member; the body and
// later methods must use `description_`.
Editeur::Editeur(Programme& programme, DescriptionEditeur description)
    : FeuilleCommune(programme, {.caption = description.titre, .back = rgb(0x3A6BB5)}),
      description_(std::move(description)) {
  cmdNouveau.onClick = [this] { return Nouveau(); };
  cmdOuvrir.onClick = [this] { return OuvreUnAutre(); };
  cmdEnregistrer.onClick = [this] { return Sauve(); };
  cmdImprimer.onClick = [this] { return ImprimeLaFiche(); };
  cmdRetour.onClick = [this] { return close(); };
  cmdRéglages.onClick = [this] { return VaA(Page::Réglages); };
  cmdPhrases.onClick = [this] { return VaA(Page::Liste); };

  lstPhrases.setSpokenName(u"Phrases");
  lstPhrases.onSelect = [this](int rang) { Sélectionne(rang); };
  lstPhrases.onChoose = [this](int rang) { Saisit(rang); };
  cmdAjouter.onClick = [this] { return Ajoute(); };
  cmdCorriger.onClick = [this] {
    if (const auto rang = lstPhrases.selected()) Saisit(*rang);
  };
  cmdSupprimer.onClick = [this] { return Supprime(); };
  cmdValider.onClick = [this] { return Valide(); };
  cmdFermer.onClick = [this] { return VaA(Page::Liste); };
}

// Also serves `Nouveau`. The contents are emptied first, because `Commence` turns to a page whose
// tab shows the number of sentences.
Task Editeur::load() {
  Vide();
  Commence({});
  co_return;
}

Task Editeur::close() {
  const bool oui = co_await PeutToutQuitter();
  if (oui) unload();
}

// The file

void Editeur::Commence(const Fiche& fiche) {
  // Forgets unsaved changes without asking, so callers that may lose work go through
  // `PeutToutQuitter` first.
  Retient(fiche.fichier);
  txtTitre.setText(fiche.titre);
  modifié_ = false;
  rang_ = 0;
  Tourne(Page::Réglages);
}

void Editeur::Retient(const Text& fichier) {
  // The short name is the file name up to its last dot, or all of it if there is none. It can be
  // edited only while the file is new, so later saves go to the same file.
  fichier_ = fichier;
  txtNom.setText(fichier.substr(0, fichier.rfind(u'.')));
  txtNom.setEnabled(EstNouveau());
  txtNom.setBack(EstNouveau() ? kWhite : kLightGrey);
}

Task Editeur::Nouveau() {
  const bool oui = co_await PeutToutQuitter();
  if (oui) co_await load();
}

Task Editeur::OuvreUnAutre() {
  const bool oui = co_await PeutToutQuitter();
  if (!oui) co_return;
  const std::optional<Fiche> fiche = co_await Charge();
  // Without a file from `Charge`, the page and the flags for unsaved work stay as they were.
  if (fiche) Commence(*fiche);
}

// The first refusal wins. The minimum is a parameter because saving needs the full number and
// printing only one sentence. With 3 sentences and a minimum of 5, the message says that 2 are
// missing.
Refus Editeur::RefusDuContenu(int minPhrases) const {
  if (Refus refus = RefusDuTexte(u"Le titre", Titre(), description_.longueurMaxTitre)) return refus;
  if (Refus refus = RefusDesRéglages()) return refus;
  if (NbPhrases() < minPhrases) {
    return u"Il faut au moins " + Phrases(minPhrases) + u" : il en manque " +
           Chiffres(minPhrases - NbPhrases()) + u".";
  }
  return RefusDeLEnsemble();
}

// Only a new file can clash. The name is tested in lower case, as it will be saved, against both
// the folder and the catalogue.
Refus Editeur::RefusDuNom() const {
  if (!EstNouveau()) return {};
  if (Refus refus = RefusDuNomCourt(txtNom.Valeur())) return refus;
  const Text fichier = lower(txtNom.Valeur()) + description_.extension;
  if (!suite.dossier.exists(fichier) && !EstAuCatalogue(fichier)) return {};
  return u"Le fichier « " + fichier + u" » existe déjà : choisissez un autre nom court.";
}

Task Editeur::Sauve() {
  // Settled first, so that the checks and the file do not silently leave out a sentence still
  // being typed.
  const bool oui = co_await PeutQuitterLaPhrase();
  if (!oui) co_return;
  Refus refus = RefusDuNom();
  if (!refus) refus = RefusDuContenu(description_.minPhrases);
  const bool accepté = co_await Accepte(refus);
  if (!accepté) co_return;

  // Fixed before writing, since `Retient` changes the name that this choice depends on.
  const Fiche fiche{EstNouveau() ? lower(txtNom.Valeur()) + description_.extension : fichier_,
                    Titre()};
  // The file comes first, so that the catalogue never names one that is absent.
  const auto écrit = [this, fiche] {
    // Built before anything is written: an error here leaves the folder untouched.
    const std::vector<Text> catalogue = CatalogueAvec(fiche);
    EcritLignes(suite.dossier, fiche.fichier, LignesDuFichier());
    // From here the file exists. If the catalogue then fails, a later save must treat the file as
    // its own, not refuse its name as already taken.
    Retient(fiche.fichier);
    EcritLignes(suite.dossier, description_.catalogue, catalogue);
  };
  const bool enregistré = co_await Insiste(*this, écrit);
  if (!enregistré) co_return;
  // Reached only when both the file and the catalogue are written; giving up leaves the work
  // marked as unsaved.
  modifié_ = false;
  co_await message(u"Les élèves trouveront « " + fiche.titre + u" » dans leur liste.",
                   u"TRAVAIL ENREGISTRE");
}

Task Editeur::ImprimeLaFiche() {
  const bool oui = co_await PeutQuitterLaPhrase();
  if (!oui) co_return;
  const bool accepté = co_await Accepte(RefusDuContenu(1));
  if (!accepté) co_return;
  // Printing does not require a valid short name: the program's code replaces one that would be
  // refused.
  const Text nom = RefusDuNomCourt(txtNom.Valeur()) ? suite.CodeProgramme : txtNom.Valeur();
  const Document document{lower(nom), sans(12), PagesAImprimer()};
  co_await Imprime(*this, document);
}

// The pages

void Editeur::Tourne(Page page) {
  // Clears the sentence flag without asking: the edits must already be stored or given up. The
  // last field is forgotten too, so that a refusal does not send the focus to a page now hidden.
  page_ = page;
  dernièreZone_ = nullptr;
  phraseModifiée_ = false;
  const auto montre = [](bool visible, auto&... contrôles) {
    (contrôles.setVisible(visible), ...);
  };
  montre(page == Page::Réglages, fraFiche, fraRéglages);
  montre(page == Page::Liste, fraListe, cmdAjouter, cmdCorriger, cmdSupprimer);
  montre(page == Page::Phrase, fraPhrase, cmdValider, cmdFermer);
  montre(page != Page::Réglages, fraAperçu);
  cmdRéglages.setBack(page == Page::Réglages ? kYellow : kLightGrey);
  // The list and the single sentence share this tab, so it is lit for both.
  cmdPhrases.setBack(page == Page::Réglages ? kLightGrey : kYellow);
  cmdPhrases.setText(u"2. Phrases (" + Chiffres(NbPhrases()) + u")");

  // The text stops short of what stands on its right, which differs from page to page.
  const auto guide = [this](const Text& texte, int bordDroit) {
    lblGuide.place(Rect::between({150, 30}, {bordDroit - 150, 810}));
    lblGuide.setText(texte);
  };
  switch (page) {
    case Page::Réglages:
      guide(u"Le nom court (8 lettres ou chiffres au plus) sera celui du fichier. " +
                description_.guideRéglages,
            fraGuide.at().width);
      txtTitre.setFocus();
      break;
    case Page::Liste: {
      guide(GuideDeLaListe(), cmdAjouter.at().left);
      lstPhrases.clear();
      for (const Text& résumé : Résumés()) {
        const Text ligne = Chiffres(lstPhrases.count() + 1) + u". " + résumé;
        lstPhrases.add(Abrégé(ligne, lstPhrases.font(), lstPhrases.at().width - kAscenseur));
      }
      // The remembered rank may now be past the end. After deleting the last of 4 sentences, rank
      // 3 becomes 2; with none left, the result is -1, which means no selection.
      Sélectionne(std::min(rang_, NbPhrases() - 1));
      lstPhrases.setFocus();
      break;
    }
    case Page::Phrase:
      guide(u"Phrase " + Chiffres(rang_ + 1) + u". " + description_.guidePhrase,
            cmdValider.at().left);
      break;
  }
}

Text Editeur::GuideDeLaListe() const {
  const int manque = description_.minPhrases - NbPhrases();
  const Text limite = Chiffres(description_.maxPhrases) + u" au plus";
  if (manque > 0) {
    return u"Cliquez sur Ajouter : il faut encore " + Phrases(manque) +
           u" pour pouvoir enregistrer (" + limite + u" en tout).";
  }
  return u"Ajoutez des phrases (" + limite +
         u" en tout), ou choisissez-en une pour la corriger. Pensez ensuite à enregistrer.";
}

Task Editeur::VaA(Page page) {
  const bool oui = co_await PeutQuitterLaPhrase();
  if (!oui) co_return;
  // The settings must be acceptable before the list opens, but one can always go back to them to
  // correct them.
  if (page == Page::Liste) {
    const bool accepté = co_await Accepte(RefusDesRéglages());
    if (!accepté) co_return;
  }
  Tourne(page);
}

// The sentences

void Editeur::Sélectionne(int rang) {
  const bool existe = rang >= 0;
  cmdCorriger.setEnabled(existe);
  cmdSupprimer.setEnabled(existe);
  if (!existe) return lblAperçu.setText({});
  rang_ = rang;
  lstPhrases.select(rang);
  MontrePhrase(rang);
  AfficheAperçu();
}

// A rank equal to the number of sentences means a new one, not counted until `Valide` stores it.
// The rank is set before `Tourne`, whose guide shows it, and the fields are filled after.
void Editeur::Saisit(int rang) {
  rang_ = rang;
  Tourne(Page::Phrase);
  MontrePhrase(rang);
  AfficheAperçu();
}

void Editeur::Modifie() {
  // Outside the sentence page a change touches the file at once. A sentence can still be
  // abandoned, so it has its own flag, and its preview follows the typing.
  if (page_ != Page::Phrase) {
    modifié_ = true;
    return;
  }
  phraseModifiée_ = true;
  AfficheAperçu();
}

Task Editeur::Ajoute() {
  if (NbPhrases() < description_.maxPhrases) co_return Saisit(NbPhrases());
  co_await Accepte(u"On ne peut pas dépasser " + Phrases(description_.maxPhrases) + u".");
}

Task Editeur::Valide() {
  // Enter in any Zone leads here, including those of the settings page, where there is no sentence
  // to store.
  if (page_ != Page::Phrase) co_return;
  const bool acceptée = co_await Accepte(RefusDeLaPhrase());
  if (!acceptée) co_return;
  // Must be worked out before `RangePhrase`, which raises the count for a new sentence.
  const bool nouvelle = rang_ == NbPhrases();
  RangePhrase(rang_);
  // Validating an untouched sentence does not mark the file as changed.
  modifié_ |= phraseModifiée_;
  // New sentences follow one another until the maximum. With a limit of 20, storing rank 19 makes
  // the count 20 and returns to the list; so does correcting an existing sentence.
  if (nouvelle && NbPhrases() < description_.maxPhrases) co_return Saisit(NbPhrases());
  Tourne(Page::Liste);
}

Task Editeur::Supprime() {
  const std::optional<int> rang = lstPhrases.selected();
  if (!rang) co_return;
  const bool oui =
      co_await confirm(u"Supprimer la phrase " + Chiffres(*rang + 1) + u" ?", Text(kAttention));
  if (!oui) co_return;
  RetirePhrase(*rang);
  modifié_ = true;
  Tourne(Page::Liste);
}

// Questions

Async<bool> Editeur::Accepte(Refus refus) {
  if (!refus) co_return true;
  co_await message(*refus, u"A CORRIGER");
  if (dernièreZone_) dernièreZone_->setFocus();
  co_return false;
}

Async<bool> Editeur::PeutQuitterLaPhrase() {
  if (!phraseModifiée_) co_return true;
  const bool oui = co_await confirm(
      u"La phrase en cours n'est pas validée. Voulez-vous l'abandonner ?", Text(kAttention));
  // Turning to the list is what drops the edits and clears their flag, so callers can carry on
  // without asking again.
  if (oui) Tourne(Page::Liste);
  co_return oui;
}

Async<bool> Editeur::PeutToutQuitter() {
  // Only asks, and clears nothing: if the caller's next step is called off, the work is still
  // marked as unsaved.
  if (!modifié_ && !phraseModifiée_) co_return true;
  co_return co_await confirm(u"Votre travail n'est pas enregistré. Voulez-vous l'abandonner ?",
                             Text(kAttention));
}

}  // namespace shell
