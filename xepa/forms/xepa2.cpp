/*
 * Leads the pupil from the list of titles, through the preface, to the rebuilding of the chosen
 * text. The rules live in partie; the form shows its current stage and passes the answers on.
 * Continue is the centre of the loop: it redraws the rows and opens the list that suits the stage,
 * and each right answer or chosen ending comes back to it. Too many errors make a detour through
 * the whole text, after which the rebuilding starts again.
 */
#include "xepa/forms/xepa2.h"

#include <algorithm>

namespace xepa {
namespace {

constexpr int kLargeurMinimale = 3000, kLargeurMaximale = 9360;
constexpr int kTitresParColonne = kNbTextes / 2;
constexpr Color kRougeSombre = rgb(0xC00000);

}  // namespace

xepa2::xepa2(Programme& programme) : Feuille(programme, u"XEPA - 2 - Travail") {
  lstTitresLongs.setSpokenName(u"Titres");
  lstTitresLongs.onSelect = [this](int numéro) { Sélectionne(numéro); };
  lstTitresLongs.onChoose = [this](int numéro) { Sélectionne(numéro); };
  cmdOk.onArrow = [this](Arrow flèche) { SélectionneLeVoisin(flèche); };
  cmdOk.onClick = [this] { return OuvreLeTexte(); };
  cmdAnnuler.onClick = [this] { unload(); };

  lstChoixRep.setSpokenName(u"Propositions");
  lstChoixRep.onChoose = [this](int rang) { return VerifieChoix(rang); };
  lstChoixMult.setSpokenName(u"Fins de l'histoire");
  lstChoixMult.onChoose = [this](int rang) {
    // This list has no empty first row, so the row is the number of the ending as it stands.
    partie->ChoisitFin(rang);
    return Continue();
  };
  for (ListBox* liste : {&lstChoixRep, &lstChoixMult}) {
    liste->onEnter = [this] { beep(); };
    liste->onDoubleClick = [this] { beep(); };
  }

  cmdVoirTxEntier.onClick = [this] { MontreLeTexteEntier(); };
  cmdContTxEntier.onClick = [this] { return QuitteLeTexteEntier(); };
  cmdFin.onClick = [this] {
    // The lines must be in the shared state before the virus screen opens, because xepa3 builds
    // its Virus from them while it is being constructed.
    état.gLignesTexte = partie->gLignesTexte();
    unload();
    Affiche(kEcranVirus);
  };
}

Task xepa2::load() {
  titres = LitTitres(suite.dossier);
  const auto lit = [this] { LitOuCréeSection(); };
  const bool lue = co_await Insiste(*this, lit);
  if (!lue) co_return unload();
  for (int numéro = 0; numéro < kNbTextes; ++numéro) {
    lstTitresLongs.add(Préfixe(suite.gProgression, numéro) + titres[numéro].titre);
  }
}

void xepa2::LitOuCréeSection() {
  suite.ChercheProgression();
  // An empty progress string means that no section was found for this pupil, so one is created
  // with every text still to do.
  if (!suite.gProgression.empty()) return;
  beep();
  suite.gProgression = PremièreProgression();
  suite.AjouteSection();
}

void xepa2::Sélectionne(int numéro) {
  // The same number, from 0, serves as the row in the list, the index in titres and the position
  // in the progress string.
  TexteChoisi = numéro;
  lblTitreChoisi.setText(u"\r" + titres[numéro].titre);
  SelectTxt.show();
  cmdOk.setFocus();
}

// OK takes the focus from the list at the first title, so it must go on serving the arrows.
void xepa2::SélectionneLeVoisin(Arrow flèche) {
  // Up and Down move by one title, Left and Right by a whole column. From title 0, Right leads to
  // kNbTextes / 2, while Left gives a negative number and is ignored.
  const int pas = flèche == Arrow::Up || flèche == Arrow::Down ? 1 : kTitresParColonne;
  const int voisin = TexteChoisi + (flèche == Arrow::Up || flèche == Arrow::Left ? -pas : pas);
  if (voisin < 0 || voisin >= kNbTextes) return;
  lstTitresLongs.select(voisin);
  Sélectionne(voisin);
}

Task xepa2::OuvreLeTexte() {
  // Read first: a text that cannot be played must not cost the pupil an earlier success.
  partie.emplace(ChargeTexte(suite.dossier, titres[TexteChoisi].clé), état.gMaxErreurs);
  // The unfinished mark is set before the preface, so a pupil who leaves at any later point keeps
  // it until TexteTermine replaces it.
  co_await EcritEtatTexte(Etat::Inachevé);

  setHourglass(true);
  hideAll(lblChoixTitre, lstTitresLongs, SelectTxt);
  lblPreface.setText(
      u"Voici quelques indications concernant l'histoire que tu dois retrouver.\n\n" +
      partie->texte().gPreface);
  lblPreface.show();
  const bool prêt = co_await confirm(u"Quand tu auras bien lu, clique sur OK", u"Pour continuer",
                                     Buttons::OkCancel);
  setHourglass(false);
  if (!prêt) co_return unload();
  lblPreface.hide();
  lblScore.show();
  co_await Continue();
}

Async<bool> xepa2::EcritEtatTexte(Etat lettre) {
  suite.gProgression = AvecEtatTexte(suite.gProgression, TexteChoisi, lettre);
  return SauveProgression();
}

Task xepa2::Continue() {
  using enum Reconstitution::Etape;
  hideAll(lblAide, lblClique2Fois, lstChoixRep, lblChoixMult, lstChoixMult);
  AfficheRangées(partie->Rangées());
  // Question() is read only in the first two cases: at the end, the current element may lie past
  // the last one, where at() throws.
  switch (partie->étape()) {
    case Choix: ProposeLesChoix(partie->Question().gChoix); break;
    case ChoixDeFin: ProposeLesFins(partie->Question().fins); break;
    case Terminée: co_await TexteTermine();
  }
}

void xepa2::ProposeLesChoix(const std::vector<Text>& choix) {
  lstChoixRep.setRows({Text()});
  for (const Text& proposition : choix) lstChoixRep.add(proposition);

  // The maximum needs at least one proposal. That holds here, since partie stops at the stage
  // Choix only on an element that offers two or more.
  const int b = length(std::ranges::max(choix, {}, length));
  // The width grows with the longest proposal, plus 3 cells and a fifth of its length: 20
  // characters ask for 20 + 3 + 4 = 27 cells, before the limits apply.
  const int largeur = std::clamp((b + 3 + b / 5) * cellOf(lstChoixRep.font()).width,
                                 kLargeurMinimale, kLargeurMaximale);
  const Rect colonne = suite.ALEchelle({(kDesignScreen.width - largeur) / 2, 0, largeur, 0});
  lblClique2Fois.place(
      {colonne.left, lblClique2Fois.at().top, colonne.width, lblClique2Fois.at().height});
  // Five proposals and the empty row make six rows, and the height is taken for eight, which
  // leaves two spare.
  lstChoixRep.place({colonne.left, lstChoixRep.at().top, colonne.width,
                     lstChoixRep.heightFor(std::ssize(choix) + 3)});
  showAll(lblClique2Fois, lstChoixRep);
  lstChoixRep.setFocus();
}

void xepa2::ProposeLesFins(const std::vector<Fin>& fins) {
  lstChoixMult.clear();
  for (const Fin& fin : fins) lstChoixMult.add(fin.offre);
  showAll(lblChoixMult, lstChoixMult);
  lstChoixMult.setFocus();
}

Task xepa2::VerifieChoix(int rang) {
  using enum Reconstitution::Réponse;
  // The list begins with an empty row.
  if (rang == 0) co_return beep();
  const auto réponse = partie->VerifieChoix(rang - 1);
  lblScore.setText(u" SCORE :" + Str(partie->gNbJustes()) + u"/" + Str(partie->gNbReponses()));
  switch (réponse) {
    case Juste: co_await Continue(); break;
    case Fausse:
      // A wrong answer does not move partie forward, so Question() is still the one just answered
      // and its help matches the chosen row.
      Aide(u" " + partie->Question().gAidesChoix[rang - 1], kYellow, kRougeSombre);
      break;
    case TropDErreurs:
      beep();
      // With the list hidden, no further answer can be given before the pupil has gone through the
      // whole text.
      hideAll(lblClique2Fois, lstChoixRep);
      Aide(u" Tu fais trop d'erreurs. Je vais te montrer le texte entier.", kBlack, kMagenta);
      cmdVoirTxEntier.show();
  }
}

void xepa2::Aide(const Text& texte, Color encre, Color fond) {
  lblAide.setText(u"\r" + texte);
  lblAide.setColors(encre, fond);
  lblAide.show();
}

void xepa2::MontreLeTexteEntier() {
  hideAll(lblAide, cmdVoirTxEntier);
  // The row labels are hidden first, because the whole text is printed on the form itself, at
  // cells that may lie below the rows used for rebuilding.
  AfficheRangées({});
  for (const auto& [place, morceau] : partie->texte().Entier()) print(Coin(place), morceau);
  cmdContTxEntier.show();
}

Task xepa2::QuitteLeTexteEntier() {
  clear();
  cmdContTxEntier.hide();
  // Recommence must come before Continue, which draws whatever partie holds. The score and the
  // count of errors are kept.
  partie->Recommence();
  return Continue();
}

Task xepa2::TexteTermine() {
  cmdFin.show();
  co_await EcritEtatTexte(Etat::Réussi);
}

}  // namespace xepa
