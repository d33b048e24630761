/*
 * Runs the revision: a chosen row is checked by `révision_`, judged and redrawn, then either the
 * current definition is shown or the theme is brought to its end.
 */
#include "zivu/forms/recapitule.h"

#include "zivu/forms/resultats.h"

namespace zivu {

Récapitule::Récapitule(Programme& programme) : Jeu(programme, u"Récapitulation") {
  lstListe.setSpokenName(u"Mots");
  lstListe.setRows(révision_.Lignes());
  lstListe.onChoose = [this](int ligne) { return Choisit(ligne); };
  lstListe.onSelect = [this](int) { lblAide.hide(); };
  lstListe.onKey = [this](char16_t) { lblAide.hide(); };
  Saisie(lstListe);
}

Task Récapitule::Choisit(int ligne) {
  const Coup coup = révision_.VerifieMot(ligne);
  Juge(coup, ligne);
  lstListe.setRow(ligne, révision_.Lignes()[ligne]);
  lblAide.setVisible(coup.verdict == Verdict::Faux);
  if (!révision_.Finie()) {
    // The article and the definition are read only while the revision is unfinished.
    const Article& article = Thème().ArticleNo(révision_.NuméroDeLexique());
    lblAide.setText(article.gMotLexique + u"\n" + article.gExplication);
    lblDéfin.setText(révision_.Définition());
    co_return;
  }
  co_await message(u"BRAVO! Tu as fini le thème. J'espère que ce travail t'a plu.", u"THEME FINI");
  // Noted before the save, so that the final points are part of the progress being saved.
  Avancement().NotePoints(état.gPoints);
  co_await SauveProgression();
  PasseA<Résultats>(Résultats::Vue::FinDuThème);
}

}  // namespace zivu
