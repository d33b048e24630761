/*
 * Asks for unit conversions in the family that the pupil picks first. ChoisitFamille must come
 * before any question, because it creates the tableau_ that the other methods read. Each answer
 * then goes through VerifieConversion: a right one leads to the offer of another question, a first
 * mistake shows the table for a second try, and a second mistake offers an animated explanation.
 */
#include "bifalote/forms/bifa8.h"

#include "bifalote/rules/question.h"

namespace bifalote {

bifa8::bifa8(Programme& programme) : FeuilleExercice(programme, u" Bifalote - 8 - Conversions") {
  lstChoixConv.setSpokenName(u"Unités");
  lstChoixConv.setRows(Lignes(kFamilles, &Famille::texte));
  lstChoixConv.setFocus();
  // Families are numbered from 1 and rows from 0: the first row gives family 1.
  lstChoixConv.onChoose = [this](int ligne) { ChoisitFamille(ligne + 1); };

  txtRép.setSpokenName(u"Ta réponse");
  txtRép.filter = ToucheDeNombre;
  txtRép.onEnter = [this] { return VerifieConversion(); };
  // The picture holds the focus during an explanation, or a stray key would press ABANDON.
  picConv.setSpokenName(u"Tableau de conversion");
  picConv.onKey = [](char16_t) {};
  cmdSuite.onClick = [this] { ConversionSuivante(); };
}

void bifa8::ChoisitFamille(int famille) {
  tableau_.emplace(picConv, famille, NomsDesUnites::Lit(suite.dossier, famille));
  état.gNiveau = famille;
  état.gTexteNiveau = FamilleDe(famille).texte;
  fraChoixConv.hide();
  fraConv.show();
  ConversionSuivante();
}

void bifa8::ConversionSuivante() {
  conversion_ = Conversion::Tire(état.gNiveau, suite.hasard);
  PrepareConversion();
}

void bifa8::PrepareConversion() {
  // Efface clears the whole picture, so a question printed before it would be lost.
  tableau_->Efface();
  fraRép.hide();
  picConv.setFont(courierBold(24));
  picConv.print({2000, 2000}, Mesure() + u"  en  " + tableau_->Unité(conversion_.UniteCible));
  txtRép.clear();
  txtRép.show();
  txtRép.setFocus();
}

Task bifa8::VerifieConversion() {
  // An empty box is not counted as an attempt.
  if (txtRép.text().empty()) co_return;
  const Text saisie = trimmed(txtRép.text());
  const Conversion::Essai essai = conversion_.Propose(saisie);
  état.Compte(essai == Conversion::Essai::Juste);
  AfficheScore();

  switch (essai) {
    case Conversion::Essai::Juste: co_await Félicite(saisie); break;
    case Conversion::Essai::PremièreErreur:
      // The typed text and conversion_ are kept, so that the pupil can correct the answer. The
      // table ends at 1500, above the question printed at 2000.
      picConv.setFont(courierBold(10));
      picConv.print({100, 100}, u"Tu t'es trompé(e). Utilise ce tableau.");
      tableau_->DessineTableau();
      break;
    case Conversion::Essai::DeuxièmeErreur: co_await ProposeExplication(); break;
  }
}

Task bifa8::Félicite(Text saisie) {
  const Text titre = u"CONVERSION JUSTE : " + Egalité(saisie);
  const bool encore = co_await Continue(u"Veux-tu faire une autre conversion ?", titre);
  if (encore) ConversionSuivante();
}

Task bifa8::ProposeExplication() {
  const bool oui = co_await confirm(u"Veux-tu que je t'explique cette conversion en détail?",
                                    u"DEUXIEME ERREUR");
  // After a yes, the next conversion waits for cmdSuite; after a no, it comes as soon as the
  // message is closed.
  if (oui) {
    co_await ExpliqueConversion();
  } else {
    co_await message(RéponseJuste(Egalité(conversion_.Reponse().Texte())), u"");
    ConversionSuivante();
  }
}

Task bifa8::ExpliqueConversion() {
  // Anime writes the question out again at 3000, the height of this box, so the box has to make
  // room.
  txtRép.hide();
  picConv.setFocus();
  co_await tableau_->Anime(conversion_);
  lblrép.setText(u"La réponse est donc : " + conversion_.Reponse().Texte() +
                 tableau_->Unité(conversion_.UniteCible));
  fraRép.show();
  cmdSuite.setFocus();
}

Text bifa8::Mesure() const {
  return conversion_.Valeur.Texte() + u" " + tableau_->Unité(conversion_.UniteSource);
}

Text bifa8::Egalité(TextView réponse) const {
  return Mesure() + u"  =  " + Text(réponse) + u" " + tableau_->Unité(conversion_.UniteCible);
}

}  // namespace bifalote
