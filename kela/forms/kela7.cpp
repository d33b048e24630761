/*
 * Runs a decoding exercise: some letters of a sentence are replaced by signs, and the player picks
 * a sign, then the letter it stands for. The constructor builds the sign and letter buttons once;
 * Présente() starts a new game on them. A sign button only records the choice in jeu_, while a
 * letter button goes through Propose(), which redraws the sentence and the signs.
 */
#include "kela/forms/kela7.h"

namespace kela {

kela7::kela7(Programme& programme) : Cadre(programme, {.titre = u"KELA - 7 - Phrases à décoder"}) {
  AfficheModeEmploi();
  // One button for each possible sign; AffichePhrase() hides those the current sentence doesn't
  // use.
  for (int i = 0; i < length(Décodage::kSignes); ++i) {
    const Look look{.at = {180 + 818 * i, 420, 818, 630}, .font = times(14.25)};
    cmdSignes.emplace_back(fraSignes, look).onClick = [this, i] { jeu_->ChoisitSigne(i); };
  }
  for (char16_t lettre = u'A'; lettre <= u'Z'; ++lettre) {
    // The 26 keys fill one row: Z starts at 369 * 25 = 9225 and ends at 9594.
    const Look look{.at = {369 * (lettre - u'A'), 4260, 369, 630},
                    .text = Text(1, lettre),
                    .font = timesBold(14.25),
                    .back = kLightGrey};
    cmdAlphabet.emplace_back(fraExercice, look).onClick = [this, lettre] {
      return Propose(lettre);
    };
  }
  cmdAide.onClick = [this] {
    // When there is no help to give, the previous text stays.
    if (const auto aide = jeu_->Aide(compteurs)) lblAide.setText(*aide);
    AfficheScore();
  };
}

void kela7::AfficheModeEmploi() {
  lblModeEmploi.setText(
      u"\n\n D E C O D A G E : Mode d'emploi\n\n"
      u"  Je vais te présenter une phrase. Mais certaines lettres seront remplacées\n"
      u"  par des signes bizarres, comme par exemple:\n\n"
      u"  Il  a  pl£ hier  ¥ou¥e  la  journée.\n\n"
      u"  Tu as sans doute deviné que :\n\n"
      u"           - le £ remplace le u,\n"
      u"           - le ¥ remplace le t.\n\n"
      u"   Il te faudra donc trouver les lettres qui sont remplacées par les signes\n"
      u"   bizarres.");
}

bool kela7::Présente() {
  if (!séance.TirePhrase(suite.hasard, Décodage::Convient)) return false;
  jeu_.emplace(séance.phrase(), gNiveau, suite.hasard);
  lblAide.setText({});
  cmdAide.setFocus();
  AffichePhrase();
  return true;
}

void kela7::AffichePhrase() {
  lblAffPh.setText(u"\n     P H R A S E   A   D E C O D E R :\n\n" +
                   Aérée(CoupeEnLignes(jeu_->PhraseCodée(), 60), u"  "));
  const auto& codes = jeu_->codes();
  for (size_t i = 0; i < cmdSignes.size(); ++i) {
    cmdSignes[i].setVisible(i < codes.size());
    // Stops before codes[i] is read past its end, as there can be more buttons than codes.
    if (i >= codes.size()) continue;
    cmdSignes[i].setText(Text(1, codes[i].signe));
    // A decoded sign stays in view but can't be chosen again.
    cmdSignes[i].setEnabled(!codes[i].décodé);
  }
}

Task kela7::Propose(char16_t capitale) {
  const Coup coup = jeu_->Propose(capitale, compteurs);
  AffichePhrase();
  return Conclut(coup);
}

}  // namespace kela
