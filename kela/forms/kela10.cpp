/*
 * Shows a sentence, hides it, then asks a question about it, to be answered from memory. Présente
 * draws the sentence and builds jeu_, PoseLaQuestion swaps the sentence for the answers, and
 * VerifieReponse hands the outcome to the frame's Conclut.
 */
#include "kela/forms/kela10.h"

namespace kela {

kela10::kela10(Programme& programme)
    : Cadre(programme, {.titre = u"KELA - 10 - Questions de sens",
                        .placeOuiNon = {2280, 5190, 2400, 900},
                        .placeAbandon = {5880, 5190, 3600, 735},
                        .bipSiFaux = false,
                        .titreQuestion = u"REPONSE EXACTE"}) {
  AfficheModeEmploi();
  cmdVoirQu.onClick = [this] { PoseLaQuestion(); };
  // The question stays in view beside the sentence, but each click counts as a help in the score.
  cmdRevoirPh.onClick = [this] {
    fraPhrase.show();
    ++compteurs.gAides;
    AfficheScore();
  };
  lstRép.setSpokenName(u"Réponses");
  lstRép.onChoose = [this](int rang) { return VerifieReponse(rang); };
  // Nothing may be selected here, hence the optional rank that VerifieReponse takes.
  lstRép.onDoubleClick = lstRép.onEnter = [this] { return VerifieReponse(lstRép.selected()); };
}

void kela10::AfficheModeEmploi() {
  lblModeEmploi.setText(
      u"\n\n    Q U E S T I O N S     D E    S E N S    : MODE D'EMPLOI\n\n"
      u"     C'est très simple...\n\n"
      u"     Je vais te présenter une phrase, puis une question sur cette phrase.\n\n"
      u"     Tu devras répondre en choisissant entre plusieurs réponses possibles.\n\n"
      u"     Bon courage !");
}

bool kela10::Présente() {
  hideAll(lblAffQu, fraRép, cmdRevoirPh);
  const Modèle* modèle = séance.TireQuestions();
  // Leaves before jeu_ is replaced: a null model means that no sentence is left.
  if (!modèle) return false;
  jeu_.emplace(*modèle, gNiveau, suite.hasard);
  lblAffPh.setText(u"\n    " + modèle->début);
  showAll(fraPhrase, cmdVoirQu);
  cmdVoirQu.setFocus();
  return true;
}

void kela10::PoseLaQuestion() {
  hideAll(cmdVoirQu, fraPhrase);
  showAll(lblAffQu, fraRép, cmdRevoirPh);
  lblAffQu.setText(u"\n" + jeu_->Texte());
  lstRép.setRows(jeu_->Réponses());
  // Sized from the new rows, so this must follow setRows. Six answers give 2295 for the frame and
  // 1890 for the list.
  fraRép.resize({fraRép.at().width, lstRép.count() * 240 + 855});
  lstRép.resize({lstRép.at().width, lstRép.count() * 240 + 450});
  lstRép.setFocus();
}

Task kela10::VerifieReponse(std::optional<int> rang) {
  return Conclut(jeu_->VerifieReponse(rang, compteurs));
}

}  // namespace kela
