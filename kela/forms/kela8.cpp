/*
 * Runs an exercise in which the player puts a shuffled sentence back in order, box by box.
 * Présente() lays out one locked text box per word and MarqueCase() opens the current one.
 * Clicking it keeps its word, while CHANGER DE MOT opens a list of other words; both ways lead to
 * VerifieMot(). A right word moves on to the next box, a wrong one shows the refusal and then
 * opens the list.
 */
#include "kela/forms/kela8.h"

#include <algorithm>

namespace kela {
namespace {

/// Where the boxes stand, row after row. The rows of a very long sentence are drawn closer.
std::vector<Rect> Dispose(const std::vector<Text>& cases) {
  constexpr Rect kZone{180, 390, 9300, 1620};
  constexpr int kLettre = 152, kHauteur = 300, kPas = 600, kFinDeRangée = 8000;

  std::vector<Rect> places;
  int x = kZone.left, rangée = 0;
  for (const Text& texte : cases) {
    // A box is as wide as its text plus one letter of spacing: 5 letters take 6 * 152 = 912. The
    // last box has no spacing. It is recognised by its address, so the loop must go by reference.
    const int largeur = (length(texte) + (&texte == &cases.back() ? 0 : 1)) * kLettre;
    // A row ends when the next box would pass 9480, or would start beyond 8000 however short it
    // is. At 7932, a box 1672 wide would reach 9604 and goes to the next row.
    if (x > kFinDeRangée || x + largeur > kZone.right()) {
      x = kZone.left;
      ++rangée;
    }
    // The top holds the row number for now, since the distance between rows depends on how many
    // there are.
    places.push_back({x, rangée, largeur, kHauteur});
    x += largeur;
  }
  // rangée is the index of the last row. With 2 the rows keep the usual 600; with 3 they close up
  // to 1320 / 3 = 440, and the last one ends at the bottom of the zone. The max avoids a division
  // by zero when there is one row.
  const int pas = std::min(kPas, (kZone.height - kHauteur) / std::max(rangée, 1));
  for (Rect& place : places) place.top = kZone.top + place.top * pas;
  return places;
}

}  // namespace

kela8::kela8(Programme& programme)
    : Cadre(programme, {.titre = u"KELA - 8 - Les mots mélangés",
                        .placeOuiNon = {6600, 4500, 2880, 900},
                        .placeAbandon = {6600, 6150, 2880, 570},
                        .ajustement = Ajustement::SansPolices}) {
  AfficheModeEmploi();
  lstChange.setSpokenName(u"Mots mélangés");
  lstChange.onChoose = [this](int rang) { return VerifieMot(lstChange.row(rang)); };
  cmdChange.onClick = [this] {
    EffaceVerdict();
    verdict.start(Change());
  };
}

Task kela8::load() {
  MotsBanque = LitBanque(suite.dossier);
  co_return;
}

void kela8::AfficheModeEmploi() {
  lblModeEmploi.setText(
      u"\n   M O T S     M E L A N G E S : MODE  D'EMPLOI.\n\n"
      u"   Je vais te présenter une phrase. Mais en ce moment mes puces sont toutes\n"
      u"   folles et je crois qu'elles font n'importe quoi. Juges-en par toi-même.\n\n"
      u"   Voici un exemple de ce qu'elles me font afficher :\n\n\n\n"
      u"   Je crois qu'elles ont mélangé des mots. Je te demanderai de m'aider\n"
      u"   à remettre mes phrases en ordre.\n\n"
      u"   Bien sûr, tu as trouvé que la bonne phrase est :\n\n\n\n"
      u"   ATTENTION :   Il arrive aussi que mes puces rajoutent un mot qui n'a rien\n"
      u"   à voir avec la phrase. Ce qui fait des horreurs. Exemple :\n\n"
      u"   Ma niche épagneul dort carotte dans une chienne peinte en vert.\n\n"
      u"                     BON  COURAGE  !");
  lblModeEmploi2.setText(u"   Ma niche épagneul dort dans une chienne peinte en vert.");
  lblModeEmploi3.setText(u"   Ma chienne épagneul dort dans une niche peinte en vert.");
  lblModeEmploi2.setAlign(Align::MiddleLeft);
  lblModeEmploi3.setAlign(Align::MiddleLeft);
}

bool kela8::Présente() {
  if (!séance.TirePhrase(suite.hasard)) return false;
  jeu_.emplace(séance.phrase(), gNiveau, MotsBanque, suite.hasard);

  txtMotsMel.clear();
  const std::vector<Text>& cases = jeu_->Cases();
  for (const Rect place : Dispose(cases)) {
    // The number of boxes made so far is the index of the next one, so this is read before
    // emplace_back.
    const Text& mot = cases[txtMotsMel.size()];
    const Look look{.at = place,
                    .text = mot,
                    .font = courier(12),
                    .fore = kBlue,
                    .align = Align::Centre,
                    .border = false,
                    .enabled = false};
    TextBox& boîte = txtMotsMel.emplace_back(fraMotsMel, look, TextBoxOptions{.locked = true});
    // The word is captured by copy, so the handler doesn't depend on the storage of jeu_.
    boîte.onClick = boîte.onEnter = [this, mot] { return VerifieMot(mot); };
  }
  lstChange.resize({lstChange.at().width, (static_cast<int>(jeu_->Mélange().size()) + 1) * 240});
  AffichePhrase();
  // Comes last, since it gives the focus to the first box to solve.
  MarqueCase();
  return true;
}

void kela8::AffichePhrase() {
  lblAffPh.setText(u"\n  PHRASE RECONSTRUITE :\n" +
                   Aérée(CoupeEnLignes(jeu_->Reconstruite()), u"  "));
  lstChange.hide();
  fraChange.setText({});
}

void kela8::MarqueCase() {
  TextBox& boîte = txtMotsMel[jeu_->CaseCourante()];
  boîte.setColors(kRed, kYellow);
  boîte.setEnabled(true);
  boîte.setFocus();
}

// Taken by value: the coroutine keeps its own copy, whatever becomes of the row or handler it came
// from.
Task kela8::VerifieMot(Text offert) {
  // Fetched before the check, because a right word can move CaseCourante() on.
  TextBox& boîte = txtMotsMel[jeu_->CaseCourante()];
  const Coup coup = jeu_->VerifieMot(offert, compteurs);
  AfficheScore();
  // The refusal runs as the verdict job, so this task ends without waiting for it.
  if (coup == Coup::Faux) co_return verdict.start(Refuse());

  EffaceVerdict();
  boîte.setColors(kBlue, kWhite);
  boîte.setEnabled(false);
  AffichePhrase();
  if (coup == Coup::Juste) co_return MarqueCase();
  co_await ProposeLaSuite();
}

Task kela8::Refuse() {
  co_await MontreOuiNon(Verdict::Non);
  co_await Change();
}

Task kela8::Change() {
  // When the word may not be changed, the player is told that it was right, and the list stays as
  // it is.
  if (!jeu_->PeutChanger(compteurs)) {
    AfficheScore();
    co_await MontreOuiNon(Verdict::MotJuste);
  } else if (!lstChange.visible()) {
    fraChange.setText(u"  Choisis le mot qui convient.");
    // Filled only when the list opens; if it is already showing, its rows are left alone.
    lstChange.setRows(jeu_->Mélange());
    lstChange.show();
    lstChange.setFocus();
  }
}

}  // namespace kela
