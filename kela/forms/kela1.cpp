/*
 * Greets the pupil, then leads to the choice of a theme, or first to the choice of a reading level
 * if no progression is found. The teacher's menu leads to the series editor instead.
 */
#include "kela/forms/kela1.h"

#include "kela/rules/progression.h"

namespace kela {

kela1::kela1(Programme& programme) : AvecEtat(programme) {
  lstChoixNiv.setSpokenName(u"Ton niveau en lecture");
  lstChoixNiv.setRows({u"Lecteur débutant", u"Lecteur moyen", u"Bon lecteur"});
  // The row's rank is cast to Lecteur, so the rows must keep the order of that enumeration.
  lstChoixNiv.onChoose = [this](int rang) { return ChoisitNiveau(rang); };
  mnuCréation.onClick = [this] { SaisieCodeMaitre(); };
}

Task kela1::Travaille() {
  // kela2 reads this flag to tell a pupil from a teacher, so each way out of this form sets it.
  état.gModeEnseignant = false;
  const auto cherche = [this] { suite.ChercheProgression(); };
  const bool lue = co_await Insiste(*this, cherche);
  if (!lue) co_return;
  fraChoixNiv.setVisible(suite.gProgression.empty());
  if (!suite.gProgression.empty()) Affiche(kEcranChoix);
}

Task kela1::ChoisitNiveau(int rang) {
  état.gModeEnseignant = false;
  const bool créée = co_await LitProgression(Progression(static_cast<Lecteur>(rang)).ligne());
  // On failure the list stays in view, and the pupil can choose again.
  if (!créée) co_return;
  fraChoixNiv.hide();
  Affiche(kEcranChoix);
}

Task kela1::ActionDuMaître() {
  état.gModeEnseignant = true;
  co_await Affiche(kEcranCréation);
}

}  // namespace kela
