/*
 * Puts a question, reads the typed number and reacts to the verdict of interrogation_.
 * VerifieRéponse picks the reaction: the same question stays after an unreadable answer or a first
 * mistake, and gives way to the next after a second mistake, or after a right answer if the pupil
 * goes on. AfficheQuestion resets the comment, the picture and the answer box together.
 */
#include "bifalote/forms/questionnaire.h"

#include <algorithm>

namespace bifalote {
namespace {

constexpr int kPlusLongEnoncéEnGros = 40;

// The title counts one higher than the screen: screen 3 gives "Bifalote - 4".
Text TitreDe(Exercice exercice) {
  return u"Bifalote - " + Chiffres(EcranDe(exercice) + 1) + u" - " +
         Text(FicheDe(exercice).nomCourt);
}

}  // namespace

// The title is made from programme, because état belongs to the base, which is not built yet at
// this point.
Questionnaire::Questionnaire(Programme& programme)
    : FeuilleExercice(programme, TitreDe(programme.Etat<Globales>().gExercice)) {
  txtRép.setSpokenName(u"Ta réponse");
  txtRép.filter = ToucheDeNombre;
  txtRép.onEnter = [this] { return VerifieRéponse(); };
  AfficheScore();
  AfficheQuestion();
}

void Questionnaire::QuestionSuivante() {
  interrogation_.Suivante();
  AfficheQuestion();
}

void Questionnaire::AfficheQuestion() {
  const Question& question = interrogation_.question();
  const Text énoncé = question.Enoncé();
  lblConsignes.setText(question.Consigne());
  lblEnoncé.setFont(sansBold(length(énoncé) <= kPlusLongEnoncéEnGros ? 26 : 18));
  lblEnoncé.setText(énoncé);
  Commente(u"Ecris ta réponse dans le cadre bleu, puis appuie sur la touche Entrée.", kNavy);
  picQuestion.clear();
  txtRép.clear();
  txtRép.setFocus();
}

Task Questionnaire::VerifieRéponse() {
  using enum Interrogation::Issue;
  if (txtRép.text().empty()) co_return;
  const Interrogation::Essai essai = interrogation_.Propose(txtRép.text());
  AfficheScore();

  switch (essai.issue) {
    case Illisible: Commente(essai.commentaire, kDarkRed); break;
    case Juste: co_await Félicite(essai.commentaire); break;
    case Approche:
      // AfficheQuestion writes the standard instructions, so the comment has to come second or it
      // would be overwritten.
      AfficheQuestion();
      Commente(essai.commentaire, kNavy);
      break;
    case Erreur:
      // The comment quotes the answer, so the box can be made ready for the next one.
      Commente(essai.commentaire, kDarkRed);
      txtRép.clear();
      DessineGabarit();
      co_await Conseille();
      break;
    case Echec:
      co_await Corrige(essai.commentaire);
      co_await Conseille();
      break;
  }
}

void Questionnaire::Commente(TextView texte, Color couleur) {
  lblCommentaire.setFore(couleur);
  lblCommentaire.setText(texte);
}

Task Questionnaire::Félicite(Text égalité) {
  lblCommentaire.setText({});
  const bool encore =
      co_await Continue(u"Bravo ! Veux-tu continuer ?", u"REPONSE JUSTE : " + égalité);
  if (encore) QuestionSuivante();
}

Task Questionnaire::Corrige(Text raison) {
  lblCommentaire.setText({});
  // The correction is read before QuestionSuivante moves on from the question it belongs to.
  co_await message(raison + u"\n\n" + interrogation_.question().Correction(), u"DEUXIEME ERREUR");
  QuestionSuivante();
}

Task Questionnaire::Conseille() {
  const Text conseil = interrogation_.Conseil();
  if (!conseil.empty()) co_await message(conseil, u"UN CONSEIL");
}

// Draws empty boxes in the shape of the answer, centred in the picture as one block. Each group is
// as wide as its boxes or its title, whichever is wider, plus a margin on both sides: 3 boxes
// under a short title take 3 * 420 + 300 = 1560.
void Questionnaire::DessineGabarit() {
  constexpr int kCase = 420, kMarge = 150, kHautTitres = 2640, kHautCases = 2940;
  const Font police = picQuestion.font();
  const auto largeurDe = [&](const Cases& cases) {
    return std::max(cases.nombre * kCase, textWidth(cases.titre, police)) + 2 * kMarge;
  };

  const std::vector<Cases> gabarit = interrogation_.question().Gabarit();
  int gauche = picQuestion.at().width / 2;
  for (const Cases& cases : gabarit) gauche -= largeurDe(cases) / 2;

  for (const Cases& cases : gabarit) {
    const int milieu = gauche + largeurDe(cases) / 2;
    gauche += largeurDe(cases);
    picQuestion.print({milieu - textWidth(cases.titre, police) / 2, kHautTitres}, cases.titre);
    Rect place{milieu - cases.nombre * kCase / 2, kHautCases, kCase, 540};
    for (int i = 0; i < cases.nombre; ++i, place.left += kCase) picQuestion.drawBox(place);
    if (!cases.virguleAprès) continue;
    picQuestion.setFont(sansBold(26));
    // gauche is already past this group, so the comma starts on the border with the next one. The
    // usual font is put back afterwards for the titles still to come.
    picQuestion.print({gauche, kHautCases}, u",", kYellow);
    picQuestion.setFont(police);
  }
}

}  // namespace bifalote
