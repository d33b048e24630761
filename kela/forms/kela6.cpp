#include "kela/forms/kela6.h"

namespace kela {
namespace {

constexpr ParNiveau<int> kCorpsDuFlash{{16, 16, 14, 14, 12, 12, 11, 11, 10}};
constexpr ParNiveau<int> kCorpsDeLaRéponse{{16, 16, 14, 14, 15, 15, 11, 11, 10}};

/// Holds a form's keyboard for as long as it lives. A flash keeps one while it waits, so that the
/// keys come back however the flash ends: run out, cut short, or dropped with its form.
class ClavierTenu {
 public:
  explicit ClavierTenu(Form& feuille) : feuille_(feuille) { feuille_.holdKeys(true); }
  ClavierTenu(const ClavierTenu&) = delete;
  ClavierTenu& operator=(const ClavierTenu&) = delete;
  ~ClavierTenu() { feuille_.holdKeys(false); }

 private:
  Form& feuille_;
};

}  // namespace

kela6::kela6(Programme& programme)
    : Cadre(programme, {.titre = u"KELA - 6 - Flash ( lecture rapide )"}) {
  AfficheModeEmploi();
  lblFlash.setFont(courierBold(kCorpsDuFlash[gNiveau]));
  txtFlash.setFont(courierBold(kCorpsDeLaRéponse[gNiveau]));
  txtFlash.setSpokenName(u"Ce qui vient de s'afficher");

  cmdVoirMotsExplic.onClick = [this] { exemple_.start(MontreExemple()); };
  cmdPrêt.onClick = [this] { MorceauSuivant(); };
  txtFlash.onEnter = [this] { return Valide(); };
  cmdAide.onClick = [this] {
    txtFlash.setText(jeu_->AvecUneLettre(txtFlash.text(), compteurs));
    txtFlash.setFocus();
    AfficheScore();
  };
  cmdRevoir.onClick = [this] {
    ++compteurs.gAides;
    AfficheScore();
    flash_.start(AfficheFlash());
  };
}

void kela6::AfficheModeEmploi() {
  lblExplic1.setText(
      u" F L A S H : MODE D'EMPLOI\n\n"
      u"  Je vais te présenter une phrase. Mais toutes les lettres seront remplacées\n"
      u"  par des étoiles, comme par exemple :\n\n"
      u"          ***** *******, ** * *** ***** ** *******.\n\n"
      u"  Ensuite, je te montrerai des morceaux de cette phrase qui resteront affichés\n"
      u"  un court instant. Pour les voir, clique sur le bouton en bas à droite.");
  cmdContinuer.hide();
  cmdVoirMotsExplic.setFocus();
}

Task kela6::MontreExemple() {
  lblExplic2.setText(u"\nJeudi dernier");
  lblExplic2.show();
  co_await Attendre(1.2);
  lblExplic2.setText({});
  lblExplic3.setText(
      u"\n  Tu devras récrire ce morceau de phrase, puis les autres que je te présenterai\n"
      u"   jusqu'à ce que toute la phrase soit trouvée. Bon courage!");
  cmdVoirMotsExplic.hide();
  cmdContinuer.show();
  cmdContinuer.setFocus();
}

bool kela6::Présente() {
  if (!séance.TirePhrase(suite.hasard)) return false;
  jeu_.emplace(séance.phrase(), gNiveau);
  AffichePhrase();
  hideAll(fraFlash, txtFlash, fraAide);
  cmdPrêt.show();
  cmdPrêt.setFocus();
  return true;
}

void kela6::AffichePhrase() {
  lblAffPh.setText(u"PHRASE A TROUVER :\n\n" + Aérée(CoupeEnLignes(jeu_->PhraseMasquee())));
}

void kela6::MorceauSuivant() {
  txtFlash.clear();
  hideAll(cmdPrêt, fraFaux);
  showAll(fraFlash, fraAide);
  flash_.start(AfficheFlash());
}

// A key would otherwise reach whatever had the focus before: "Abandon", "Pour revoir le flash",
// or the answer box, where the piece could be copied while it shows.
Task kela6::AfficheFlash() {
  const ClavierTenu tenu(*this);
  lblFlash.setText(u"\n" + jeu_->Morceau());
  co_await Attendre(jeu_->DureeFlash());
  MasqueLeMorceau();
}

void kela6::MasqueLeMorceau() {
  lblFlash.setText(u"\n" + Masque(jeu_->Morceau()));
  txtFlash.show();
  txtFlash.setFocus();
}

// The question holds the form's clock, and with it the flash's wait: the piece would stay in view
// for as long as the question is open. It is over instead; seeing it again is a help, as ever.
void kela6::Interrompt() {
  if (!flash_.running()) return;
  flash_.cancel();
  MasqueLeMorceau();
}

Task kela6::Valide() {
  const Coup coup = jeu_->Propose(txtFlash.text(), compteurs);
  AfficheScore();
  AffichePhrase();
  switch (coup) {
    case Coup::Ignoré: break;
    case Coup::Faux:
      lblFaux.setText(txtFlash.text());
      fraFaux.show();
      beep();
      break;
    case Coup::Juste: MorceauSuivant(); break;
    case Coup::PhraseTerminée:
      flash_.cancel();
      fraFaux.hide();
      co_await ProposeLaSuite();
  }
}

}  // namespace kela
