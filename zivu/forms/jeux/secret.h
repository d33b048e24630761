#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/secret.h"

namespace zivu {

/// Decode a message, one pair of letters at a time.
class Secret : public Jeu {
 public:
  explicit Secret(Programme& programme) : Jeu(programme, u"Message secret") {
    txtRép.onEnter = [this] { return Propose(); };
    cmdAide.onClick = [this] {
      const char16_t codée = jeu_.PremièreCodée();
      lblAide.setText(codée + Text(u" remplace ") + jeu_.Décode(codée));
      lblAide.show();
      cmdAide.hide();
      Saisie(txtRép);
    };
    Saisie(txtRép);
  }

 private:
  Task activate() override {
    txtRép.clear();
    return Jeu::activate();
  }

  Task Propose() {
    // A wrong pair given again within a double click counts once, and Enter again on the box that
    // it emptied is that pair, not a short one.
    if (Redit(txtRép.text())) {
      txtRép.clear();
      co_return;
    }
    if (length(txtRép.text()) < 2) {
      co_await message(u"Tape bien DEUX lettres.", u"ERREUR DE FRAPPE");
      co_return;
    }
    const Text paire = txtRép.Relève();
    Juge(jeu_.Propose(paire.front(), paire.back()), paire);
    lblMessCodé.setText(jeu_.Codé());
    lblMessClair.setText(jeu_.Clair());
  }

  /// Both lines start at the same place, so that each letter stays over its own.
  static Look Ligne(const Text& message, int haut, Color encre) {
    const Size cellule{std::min(165, 9360 / length(message)), 360};
    const Font police = courierBold(cellule.width >= 150 ? 12 : 9.75).withCell(cellule);
    Rect place = DébutDeRangée(length(message), haut, cellule);
    place.width *= length(message);
    return {place, message, police, encre};
  }

  règles::Secret jeu_{bloc.gListeA[0], règles::Secret::TireUnDécalage(suite.hasard)};

  Label lblConsigne1{
      fraPlateau,
      Consigne(u"Chaque lettre du message secret remplace une lettre, toujours la même.\n"
               u"Par exemple, le A remplace le F, le B remplace le G, le C remplace le H, etc...\n"
               u"Pour dire que A remplace F, il te suffira de taper AF au clavier.")};
  Frame fraMessage{fraPlateau, Cadre({0, 1560, kLargeur, 1680}, u"Message à décoder")};
  Label lblMessCodé{fraMessage, Ligne(jeu_.Codé(), 540, kBlack)};
  Label lblMessClair{fraMessage, Ligne(jeu_.Clair(), 960, kBlue)};
  Frame fraConsigne2{fraPlateau, Cadre({1800, 3540, 6000, 1080}, {}, kYellow)};
  Label lblConsigne2{
      fraConsigne2,
      Panneau({120, 210, 4440, 660}, u"Tape 2 lettres et presse ENTREE.", sansBold(12), kYellow)};
  BoîteAMot txtRép{fraConsigne2, Lettre({4620, 210, 1140, 660}, sansBold(18), kMagenta), 2};
  Button cmdAide{fraPlateau, Bouton({3600, 4860, 2400, 630}, u" A I D E")};
  Label lblAide{fraPlateau, Caché(Panneau({3300, 5550, 3000, 630}, {}, sansBold(13.5), kGreen))};
};

}  // namespace zivu
