#include "wumo/forms/regle.h"

namespace wumo {
namespace {

constexpr int kGauche = 240, kHaut = 180, kLargeur = 4260;
/// Under the last line of each label, so that no text stands on its edge.
constexpr int kJeu = 45;

constexpr TextView kRègle =
    u"REGLE  DU  JEU\n\n"
    u"Le château du professeur Wumo renferme le \"SHOSHONOR\", le plus gros diamant du monde. "
    u"Pour le trouver, tu vas escalader la tour, puis explorer le château.\n\n"
    u"Les épreuves sont des calculs. Tu verras des opérations et leurs résultats, dans le "
    u"désordre. À toi de retrouver ce qui va ensemble !\n\n"
    u"Par exemple :";
/// In a fixed pitch, the blanks put the results in one column.
constexpr TextView kExemple =
    u"        3 + 5          7\n"
    u"        6 x 8          5\n"
    u"        9 - 2          8\n"
    u"        25 : 5         48";
constexpr TextView kConclusion =
    u"3 + 5 va avec 8, et 6 x 8 va avec 48.\n\n"
    u"Attention : si tu te trompes, tu auras des ennuis...\n\n"
    u"Bonne chance!";

}  // namespace

Règle::Règle(Programme& programme) : Infos(programme) {
  setBack(kParchemin);
  txtInfos.hide();
  cmdRetour.moveTo({1380, cmdRetour.at().top});

  int haut = kHaut;
  const auto pose = [&haut](Label& label, TextView texte) {
    const int hauteur = textHeight(texte, label.font(), kLargeur) + kJeu;
    label.place({kGauche, haut, kLargeur, hauteur});
    label.setText(texte);
    haut += hauteur;
  };
  pose(lblRègle, kRègle);
  pose(lblExemple, kExemple);
  haut += lineHeight(lblConclusion.font());
  pose(lblConclusion, kConclusion);
}

Task Règle::activate() {
  PeintDécor(*this, kImageTour);
  co_return;
}

}  // namespace wumo
