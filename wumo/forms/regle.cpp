#include "wumo/forms/regle.h"

namespace wumo {

Règle::Règle(Programme& programme) : Infos(programme) {
  setBack(kParchemin);
  txtInfos.hide();
  cmdRetour.moveTo({1380, cmdRetour.at().top});
  lblRègle.setText(
      u"REGLE  DU  JEU\n\n"
      u"Le château du professeur Wumo renferme le \"SHOSHONOR\", le plus gros diamant du monde. "
      u"Pour le trouver, tu vas escalader la tour, puis explorer le château.\n\n"
      u"Les épreuves sont des calculs. Tu verras des opérations et leurs résultats, dans le "
      u"désordre. À toi de retrouver ce qui va ensemble !\n\n"
      u"Par exemple :\n"
      u"        3 + 5          7\n"
      u"        6 x 8          5\n"
      u"        9 - 2          8\n"
      u"        25 : 5         48\n\n"
      u"3 + 5 va avec 8, et 6 x 8 va avec 48.\n\n"
      u"Attention : si tu te trompes, tu auras des ennuis...\n\n"
      u"Bonne chance!");
}

Task Règle::activate() {
  PeintDécor(*this, kImageTour);
  co_return;
}

}  // namespace wumo
