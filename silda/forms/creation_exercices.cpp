/*
 * Supplies the shared editor with what is particular to an exercise: its limits and texts, the
 * rows of answers and helps, and the sentences. The text boxes hold the answers and `phrases`
 * holds the sentences; Saisi gathers both into a Brouillon, from which the preview and the printed
 * page are made. Until AuPropre renumbers it, a sentence's BonneReponse is a row of the form, not
 * a position among the words in use.
 */
#include "silda/forms/creation_exercices.h"

#include <algorithm>

#include "silda/forms/silda2.h"
#include "silda/rules/liste.h"
#include "silda/rules/travail.h"

namespace silda {
namespace {

DescriptionEditeur DécritEditeur() {
  return {
      .titre = u"SILDA - Création d'exercices",
      .extension = u".sdz",
      .catalogue = Text(kFichierListe),
      .longueurMaxTitre = 22,
      .minPhrases = kJustesDemandées,
      .maxPhrases = kMaxPhrases,
      .ongletRéglages = u"Titre, réponses et aides",
      .guideRéglages =
          u"Ecrivez de 2 à 6 réponses : des mots ou des terminaisons. Pour proposer de "
          u"ne rien ajouter, écrivez " +
          Text(kRien) + u", avec les parenthèses. Passez ensuite aux phrases.",
      .guidePhrase =
          u"Ecrivez par exemple « Sonia a bu un ... de lait. », cochez la bonne réponse, "
          u"puis validez. Le cadre vert montre ce que verra l'élève.",
      .policeAperçu = courierBold(8.25),
      .encreAperçu = kYellow,
      .fondAperçu = kDarkGreen,
  };
}

// Three choices to a line: rank 4 goes to the second column of the second line, at 3300, 2820.
Rect PlaceDuChoix(int rang) {
  return {300 + 3000 * (rang % 3), 2220 + 600 * (rang / 3), 2880, 480};
}

}  // namespace

CréationExercices::CréationExercices(Programme& programme) : AvecEtat(programme, DécritEditeur()) {
  for (int i = 0; i < kMaxMotsProposes; ++i) {
    const int haut = 570 + 585 * i;
    const Text numéro = Chiffres(i + 1);
    lblNuméro.emplace_back(fraRéglages, Légende({180, haut, 300, 420}, numéro));
    txtMot.emplace_back(*this, fraRéglages, Rect{510, haut, 2100, 420}, u"Réponse " + numéro);
    txtAide.emplace_back(*this, fraRéglages, Rect{2730, haut, 6480, 420}, u"Aide " + numéro);
    optRéponse.emplace_back(fraPhrase, Look{.at = PlaceDuChoix(i), .font = kPolice});
    optRéponse.back().onClick = [this] { Modifie(); };
  }
}

// Overwrites each row, even with empty text, so nothing of the former exercise stays behind.
void CréationExercices::Reprend(const Brouillon& brouillon) {
  phrases = brouillon.phrases;
  for (int i = 0; i < kMaxMotsProposes; ++i) {
    txtMot[i].setText(brouillon.rangées[i].mot);
    txtAide[i].setText(brouillon.rangées[i].aide);
  }
}

Brouillon CréationExercices::Saisi() const {
  Brouillon brouillon{.rangées = {}, .phrases = phrases};
  for (int i = 0; i < kMaxMotsProposes; ++i) {
    brouillon.rangées[i] = {txtMot[i].Valeur(), txtAide[i].Valeur()};
  }
  return brouillon;
}

Async<std::optional<Fiche>> CréationExercices::Charge() {
  // Emptied first, so that a fiche found afterwards can only come from this visit to the list. If
  // there is none, the current draft is kept.
  état.fiche.reset();
  // Set before the list opens, because silda2 reads it while it is being built and loaded; cleared
  // afterwards, since pupils use the same form.
  état.gModeEnseignant = true;
  co_await Ouvre<silda2>();
  état.gModeEnseignant = false;
  if (état.fiche) Reprend(Brouillon::De(état.exercice));
  co_return état.fiche;
}

std::vector<std::vector<Text>> CréationExercices::PagesAImprimer() const {
  return {Saisi().AuPropre().FicheElève(Titre())};
}

bool CréationExercices::EstAuCatalogue(TextView fichier) const {
  return Liste::Lit(suite.dossier).Contient(fichier);
}

// Returns the lines of the catalogue with this fiche entered, and writes nothing itself.
std::vector<Text> CréationExercices::CatalogueAvec(const Fiche& fiche) const {
  Liste liste = Liste::Lit(suite.dossier);
  liste.Inscrit(fiche);
  return liste.Lignes();
}

std::vector<Text> CréationExercices::Résumés() const {
  std::vector<Text> résumés;
  for (const Phrase& phrase : phrases) {
    // A row emptied after the sentence was stored shows as [?]. The rank must not be negative
    // here.
    const Text mot = txtMot[phrase.BonneReponse].Valeur();
    résumés.push_back(phrase.Avec(u"[" + (mot.empty() ? u"?" : mot) + u"]"));
  }
  return résumés;
}

void CréationExercices::MontrePhrase(int rang) {
  const bool nouvelle = rang == std::ssize(phrases);
  txtPhrase.setText(nouvelle ? Text() : phrases[rang].TextePhrase);
  txtPhrase.setCaret(length(txtPhrase.text()));
  txtPhrase.setFocus();
  int proposées = 0;
  for (int i = 0; i < kMaxMotsProposes; ++i) {
    const Text mot = txtMot[i].Valeur();
    optRéponse[i].setText(Abrégé(mot, kPolice, optRéponse[i].at().width - 420));
    optRéponse[i].setVisible(!mot.empty());
    // Visible choices close up while keeping their rank: with rows 0 and 2 filled, option 2 takes
    // the second place.
    if (!mot.empty()) optRéponse[i].place(suite.ALEchelle(PlaceDuChoix(proposées++)));
  }
  (nouvelle ? optAucune : optRéponse[phrases[rang].BonneReponse]).select();
}

// optAucune is not in the deque, so its selection gives -1.
Phrase CréationExercices::PhraseSaisie() const {
  const auto cochée = std::ranges::find_if(optRéponse, &OptionButton::selected);
  return {txtPhrase.Valeur(),
          cochée == optRéponse.end() ? -1 : static_cast<int>(cochée - optRéponse.begin())};
}

Text CréationExercices::Aperçu() const {
  const MiseEnPage page(PhraseSaisie(), Saisi().AuPropre().LargeurTrou());
  return page.Tient() ? join(page.LignesPhrase, u"\n") : u" (La phrase est trop longue.)";
}

void CréationExercices::RangePhrase(int rang) {
  // A rank equal to the count means a new sentence, as in MontrePhrase.
  if (rang == std::ssize(phrases)) phrases.emplace_back();
  phrases[rang] = PhraseSaisie();
}

}  // namespace silda
