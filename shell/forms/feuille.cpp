/*
 * Stretches a form's controls to the real screen, and carries the file work, waits and exit that
 * the forms share. File operations go through `Insiste`, which alternates between the operation
 * and a question until it succeeds or the user declines. `Quitte` uses that same loop for its
 * writes, before it unloads the forms. A change of screen passes through `gEcranSuivant`, which
 * `Affiche` sets before it opens `FondEcran`.
 */
#include "shell/forms/feuille.h"

#include "shell/forms/fond_ecran.h"

namespace shell {
namespace {

Duration Durée(double secondes) {
  return Duration(CInt(secondes * 1000));
}

// Only the horizontal factor counts. At 1.5, a 10-point button font becomes 15 and a label's 13.5,
// while kinds not listed keep their size.
double FacteurDePolice(Control::Kind sorte, double échelleX) {
  switch (sorte) {
    case Control::Kind::TextBox:
    case Control::Kind::List:
    case Control::Kind::Button: return échelleX;
    case Control::Kind::Label: return échelleX * 0.9;
    default: return 1;
  }
}

}  // namespace

void AjusteFeuille(Form& feuille, Suite& suite, bool fonts) {
  const Size écran = feuille.desktop().machine().screenSize();
  suite.gEchelleX = static_cast<double>(écran.width) / kDesignScreen.width;
  suite.gEchelleY = static_cast<double>(écran.height) / kDesignScreen.height;
  // The factors are stored before this return, so on the design screen `suite` still receives 1
  // and 1.
  if (écran == kDesignScreen) return;

  for (Control* contrôle : feuille.controls()) {
    Rect place = suite.ALEchelle(contrôle->at());
    // A combo box moves and widens but keeps its design height.
    if (contrôle->kind() == Control::Kind::Combo) place.height = contrôle->at().height;
    contrôle->place(place);
    if (!fonts) continue;
    const Font police = contrôle->font();
    contrôle->setFont(
        police.withSize(police.size * FacteurDePolice(contrôle->kind(), suite.gEchelleX)));
  }
}

Async<bool> DemandeDisquette(Form& feuille, Buttons boutons) {
  return feuille.confirm(u"Place ta disquette et clique sur OK.",
                         u"DISQUETTE ABSENTE OU NON FORMATEE.", boutons);
}

Async<bool> Insiste(Form& feuille, std::function<void()> opération) {
  for (;;) {
    // The failure is copied out of the handler because C++ forbids `co_await` inside a `catch`.
    // Exceptions other than `FileError` pass through to the caller.
    std::optional<FileError> échec;
    try {
      opération();
    } catch (const FileError& erreur) {
      échec = erreur;
    }
    if (!échec) co_return true;

    bool encore = false;
    if (échec->kind() == FileError::Kind::DriveNotReady) {
      encore = co_await DemandeDisquette(feuille, Buttons::OkCancel);
    } else {
      const Text question = échec->explanation() + u"\nFaut-il essayer encore ?";
      encore = co_await feuille.confirm(question, u"ERREUR DE FICHIER");
    }
    if (!encore) co_return false;
  }
}

FeuilleCommune::FeuilleCommune(Programme& programme, const FormLook& look, Ajustement ajustement)
    : Form(programme.bureau, look),
      programme(programme),
      suite(programme.suite),
      ajustement_(ajustement) {}

void FeuilleCommune::prepare() {
  if (ajustement_ == Ajustement::Aucun) return;
  AjusteFeuille(*this, suite, ajustement_ == Ajustement::AvecPolices);
}

Form::Wait FeuilleCommune::Affiche(ModeEcran écranSuivant) {
  suite.gEcranSuivant = écranSuivant;
  return Ouvre<FondEcran>();
}

Form::Wait FeuilleCommune::Attendre(double secondes) {
  return wait(Durée(secondes));
}

Form::Wait FeuilleCommune::Attendre(const float* secondes) {
  // The pointer is read during the wait, so the variable must outlive it.
  return wait([secondes] { return Durée(*secondes); });
}

Async<bool> FeuilleCommune::LitProgression(Text premièreValeur) {
  return Insiste(*this, [this, premièreValeur] { suite.LitProgression(premièreValeur); });
}

Async<bool> FeuilleCommune::SauveProgression() {
  return Insiste(*this, [this] { suite.SauveProgression(); });
}

Async<bool> FeuilleCommune::Enregistre(Text fichier, std::vector<Text> lignes) {
  // The captures are copies, so each retry writes the same lines.
  return Insiste(*this, [this, fichier, lignes] { EcritLignes(suite.dossier, fichier, lignes); });
}

Task FeuilleCommune::Quitte(Sortie sortie) {
  // The result is ignored: declining to retry does not stop the exit.
  if (suite.progressionEnAttente) co_await SauveProgression();
  if (sortie == Sortie::AutreExercice) {
    const auto écritDrapeau = [this] {
      suite.EcritElvActif(suite.gNomEleve, suite.gInfoEleve, u"1");
    };
    co_await Insiste(*this, écritDrapeau);
  }
  desktop().unloadAll();
  if (sortie == Sortie::Windows || desktop().machine().start(kLanceur)) co_return;
  co_await message(u"Le programme « " + Text(kLanceur) + u" » n'a pas pu être lancé.",
                   u"Le logiciel va s'arrêter.");
}

}  // namespace shell
