/*
 * Fits the shared editor to series of sentences: their kinds, input fields, checks and place in
 * the catalogue. The stored sentences live in série_, while the text being typed exists only in
 * the fields. MontrePhrase spreads a sentence over the fields, Saisi gathers them again, and
 * RangePhrase writes the result back at the same rank. The kind of series decides which of two
 * frames is in view, so AfficheType runs after each change to the kind or to the number of
 * sentences.
 */
#include "kela/forms/creation_series.h"

#include <algorithm>

#include "kela/forms/kela2.h"

namespace kela {
namespace {

struct Sorte {
  TypeSerie type;
  TextView nom;
  TextView rôle;
};

// A kind's rank in this table is also its button's rank in optType: the constructor creates the
// buttons from the table, and AfficheType finds the kind again by that rank.
constexpr Sorte kSortes[] = {
    {TypeSerie::Vrac, u"Phrases en vrac",
     u"Tirées au hasard, pour sept exercices. Prévoyez-en au moins 12, qui ne commencent pas "
     u"toutes par le même mot, pour que l'élève puisse changer de niveau dans chacun."},
    {TypeSerie::Histoire, u"Petite histoire",
     u"Les phrases sont présentées dans l'ordre, pour cinq exercices. Prévoyez-en au moins 8 pour "
     u"que l'élève puisse changer de niveau."},
    {TypeSerie::Questions, u"Questions de sens",
     u"Chaque phrase porte de 1 à 3 questions, qui ont chacune six réponses dont une seule est "
     u"bonne. Prévoyez au moins 20 phrases pour que l'élève puisse changer de niveau."},
};

constexpr int kLignesDeLAperçu = 5;

// A free function, because its result goes to the base class before any member of the editor
// exists.
DescriptionEditeur DécritEditeur() {
  return {
      .titre = u"KELA - Création de séries de phrases",
      .extension = u".klx",
      .catalogue = Text(kCatalogue),
      .longueurMaxTitre = 30,
      .minPhrases = 1,
      .maxPhrases = kPhrasesMax,
      .ongletRéglages = u"Titre et sorte de série",
      .guideRéglages =
          u"Choisissez la sorte de série avant de passer aux phrases : des questions de sens ne "
          u"peuvent pas devenir des phrases en vrac ou une histoire, ni l'inverse.",
      .guidePhrase =
          u"Remplissez les cases, puis validez. Le cadre bleu clair montre ce que verra l'élève.",
      .policeAperçu = courierBold(8.25),
      .encreAperçu = kBlack,
      .fondAperçu = kCyanPâle,
  };
}

/// Fields stand three to a row.
Rect Case(int rang, int haut) {
  // With haut = 1200, rank 4 falls in the second column of the second row, at 3210, 1650.
  return {150 + 3060 * (rang % 3), haut + 450 * (rang / 3), 2940, 390};
}

}  // namespace

CréationSéries::Volet::Volet(CréationSéries& éditeur, int rang)
    : optQuestion(éditeur.fraQuestions,
                  {.at = Case(rang, 1170),
                   .text = u"Question" + Str(rang + 1) + (rang > 0 ? u" (facultative)" : u""),
                   .font = sansBold(9)}),
      fraQuestion(éditeur.fraQuestions, {.at = {0, 1590, 9360, 2070}, .border = false}),
      txtQuestion(éditeur, fraQuestion, {150, 30, 9060, 390}, u"Question" + Str(rang + 1)),
      lblJuste(fraQuestion, Légende({150, 600, 2940, 330}, u"La bonne réponse, en vert,")),
      lblFausses(fraQuestion, Légende({3210, 600, 6000, 330}, u"puis cinq réponses fausses :")) {
  for (int i = 0; i < kNbRéponses; ++i) {
    txtRéponse.emplace_back(éditeur, fraQuestion, Case(i, 960), u"Réponse" + Str(i + 1));
  }
  // Rank 0 holds the right answer. Aperçu relies on this when it shows the front of gReponses.
  txtRéponse.front().setBack(kVertPâle);
  // MontreVolet doesn't refresh the preview itself, so the handler does it once enVue_ has moved
  // to this question.
  optQuestion.onClick = [&éditeur, rang] {
    éditeur.MontreVolet(rang);
    éditeur.AfficheAperçu();
  };
}

CréationSéries::CréationSéries(Programme& programme) : AvecEtat(programme, DécritEditeur()) {
  for (const Sorte& sorte : kSortes) {
    // size() is read before the button is added, so the three kinds stand at 570, 1740 and 2910.
    const int haut = 570 + 1170 * static_cast<int>(optType.size());
    const Look option{.at = {300, haut, 4000, 390}, .text = Text(sorte.nom), .font = sansBold(11)};
    optType.emplace_back(fraRéglages, option).onClick = [this, type = sorte.type] {
      // exchange stores the new kind and returns the old one, so a click on the kind already
      // chosen doesn't count as a change.
      if (std::exchange(série_.gTypeSerie, type) != type) Modifie();
      AfficheType();
    };
    lblRôle.emplace_back(fraRéglages,
                         Look{.at = {600, haut + 390, 8500, 600}, .text = Text(sorte.rôle)});
  }

  // Tab goes through the fields in the order in which they are created.
  for (int i = 0; i < kVariantesMax; ++i) {
    Zone& zone =
        txtVariante.emplace_back(*this, fraParties, Case(i, 1200), u"Variante" + Str(i + 1));
    // The field's existing handler is copied into suit before it is replaced. It runs after enVue_
    // is set, so whatever it refreshes finds the variant being typed.
    zone.onChange = [this, i, suit = zone.onChange] {
      enVue_ = i;
      return suit();
    };
  }
  txtFin.emplace(*this, fraParties, Rect{150, 2460, 9060, 390}, u"Fin de la phrase");
  for (int i = 1; i <= kIntrusMax; ++i) {
    txtIntrus.emplace_back(*this, fraParties, Case(i, 3045), u"Intrus" + Str(i));
  }
  for (int i = 0; i < kQuestionsMax; ++i) volets_.emplace_back(*this, i);
}

// The series

void CréationSéries::Reprend(SerieDePhrases série) {
  série_ = std::move(série);
  AfficheType();
}

// Once the series has a sentence, only kinds that agree with it on having questions stay open.
// With one sentence in a story, Vrac can still be chosen but Questions can't; removing that
// sentence opens all three again.
void CréationSéries::AfficheType() {
  for (size_t i = 0; i < optType.size(); ++i) {
    const TypeSerie type = kSortes[i].type;
    if (type == série_.gTypeSerie) optType[i].select();
    optType[i].setEnabled(série_.modèles.empty() ||
                          (type == TypeSerie::Questions) == AvecQuestions());
  }
  fraParties.setVisible(!AvecQuestions());
  fraQuestions.setVisible(AvecQuestions());
}

Async<std::optional<Fiche>> CréationSéries::Charge() {
  // Reset first, because leaving kela2 by its return button sets nothing: the result of an earlier
  // load would otherwise be taken for this one's.
  état.chargement = Chargement::Aucun;
  co_await Ouvre<kela2>();
  // A missing file closes the editor as well; a plain return from kela2 doesn't. Both end in
  // nullopt below.
  if (état.chargement == Chargement::FichierAbsent) unload();
  if (état.chargement != Chargement::Fait) co_return std::nullopt;
  Reprend(état.série);
  co_return Fiche{état.theme.Fichier(), état.theme.titre};
}

// Returns the first refusal found, with the sentence numbered from 1, or an empty one if the whole
// series passes.
Refus CréationSéries::RefusDeLEnsemble() const {
  // The type may have changed since a sentence was accepted.
  for (int i = 0; i < série_.gNbPhrases(); ++i) {
    const Refus refus = Saisie::De(série_.modèles[i]).Refuse(série_.gTypeSerie);
    if (refus) return u"Phrase" + Str(i + 1) + u". " + *refus;
  }
  // The limit is tested for a new series only, so a series that already exists still passes when
  // the catalogue is full.
  if (EstNouveau() && LitCatalogue(suite.dossier).size() >= kThemesMax) {
    return u"Le catalogue est plein : il ne peut pas dépasser " + Chiffres(kThemesMax) +
           u" séries.";
  }
  return {};
}

bool CréationSéries::EstAuCatalogue(TextView fichier) const {
  return std::ranges::any_of(LitCatalogue(suite.dossier),
                             [&](const Theme& theme) { return theme.EstDans(fichier); });
}

std::vector<Text> CréationSéries::CatalogueAvec(const Fiche& fiche) const {
  // Cuts at the last dot, so "a.b.klx" gives "a.b".
  const Text nomCourt = fiche.fichier.substr(0, fiche.fichier.rfind(u'.'));
  return LignesDuCatalogue(LitCatalogue(suite.dossier), {nomCourt, fiche.titre, série_.gTypeSerie});
}

// Its sentences

std::vector<Text> CréationSéries::Résumés() const {
  std::vector<Text> résumés;
  std::ranges::transform(série_.modèles, std::back_inserter(résumés), Résumé);
  return résumés;
}

// A rank equal to the number of sentences stands for a new one and gives blank fields. RangePhrase
// uses the same convention to append.
void CréationSéries::MontrePhrase(int rang) {
  const Saisie saisie = rang < série_.gNbPhrases() ? Saisie::De(série_.modèles[rang]) : Saisie();
  // The number of texts drives the loop, so there must be at least as many fields as texts.
  const auto remplit = [](std::deque<Zone>& zones, std::span<const Text> textes) {
    for (size_t i = 0; i < textes.size(); ++i) zones[i].setText(textes[i]);
  };
  remplit(txtVariante, saisie.variantes);
  txtFin->setText(saisie.fin);
  remplit(txtIntrus, saisie.intrus);
  for (int i = 0; i < kQuestionsMax; ++i) {
    volets_[i].txtQuestion.setText(saisie.questions[i].texte);
    remplit(volets_[i].txtRéponse, saisie.questions[i].gReponses);
  }
  // Done after the fields are filled, so that enVue_ ends at 0 and the preview starts from the
  // first variant or question.
  MontreVolet(0);

  Zone& première = AvecQuestions() ? txtLecture : txtDébut;
  première.setText(saisie.début);
  première.setCaret(length(saisie.début));
  première.setFocus();
}

// Also called for series without questions, where the frame stays hidden and only enVue_ matters,
// as the rank of a variant.
void CréationSéries::MontreVolet(int rang) {
  enVue_ = rang;
  volets_[rang].optQuestion.select();
  for (int i = 0; i < kQuestionsMax; ++i) volets_[i].fraQuestion.setVisible(i == rang);
}

// Reads the fields of both frames whatever the kind; only the start of the sentence comes from one
// frame or the other, by the same test as in MontrePhrase. transform checks no bounds, so each
// destination needs as many cells as there are fields.
Saisie CréationSéries::Saisi() const {
  Saisie saisie{.début = (AvecQuestions() ? txtLecture : txtDébut).Valeur(),
                .fin = txtFin->Valeur()};
  std::ranges::transform(txtVariante, saisie.variantes.begin(), &Zone::Valeur);
  std::ranges::transform(txtIntrus, saisie.intrus.begin(), &Zone::Valeur);
  for (int i = 0; i < kQuestionsMax; ++i) {
    Question& question = saisie.questions[i];
    question.texte = volets_[i].txtQuestion.Valeur();
    std::ranges::transform(volets_[i].txtRéponse, question.gReponses.begin(), &Zone::Valeur);
  }
  return saisie;
}

Text CréationSéries::Aperçu() const {
  const Saisie saisie = Saisi();
  // A final blank keeps a sentence that has no full stop yet on one line.
  std::vector<Text> lignes = CoupeEnLignes(saisie.Lecture(enVue_) + u' ');
  // Empty lines go before the question is added, so the two lines below count even when they are
  // blank.
  std::erase(lignes, Text());
  if (AvecQuestions()) {
    const Question& question = saisie.questions[enVue_];
    lignes.push_back(slice(question.texte, 0, kLongueurLigne));
    lignes.push_back(u"   " + slice(question.gReponses.front(), 0, kLongueurLigne));
  }
  // With questions, two of the five lines are taken, which leaves three for the sentence: a fourth
  // makes six and brings up the message.
  return lignes.size() <= kLignesDeLAperçu ? join(lignes, u"\n") : u"(La phrase est trop longue.)";
}

void CréationSéries::RangePhrase(int rang) {
  // With 4 sentences, rank 4 adds an empty one first, so that the assignment below has a place to
  // write to.
  if (rang == série_.gNbPhrases()) série_.modèles.emplace_back();
  série_.modèles[rang] = Saisi().AuPropre(série_.gTypeSerie);
  AfficheType();
}

// The rank must be that of a stored sentence; the ones after it move down by one.
void CréationSéries::RetirePhrase(int rang) {
  série_.modèles.erase(série_.modèles.begin() + rang);
  AfficheType();
}

}  // namespace kela
