#pragma once

#include "shell/forms/programme.h"
#include "shell/rules/touches.h"

namespace shell {

enum class Ajustement { AvecPolices, SansPolices, Aucun };

/// Stretches a form's controls from the design screen to the one that the platform reports, and
/// leaves the two factors in `suite`.
void AjusteFeuille(Form& feuille, Suite& suite, bool fonts);

/// Shows the diskette message. With Annuler among the buttons, tells whether to try again.
Async<bool> DemandeDisquette(Form& feuille, Buttons boutons);

/// Runs an operation on files. If it fails, says so, naming the file, and offers to try again.
/// Tells whether it succeeded in the end.
Async<bool> Insiste(Form& feuille, std::function<void()> opération);

/// What every form of every program has. It is scaled once, before its load.
class FeuilleCommune : public Form {
 public:
  FeuilleCommune(Programme& programme, const FormLook& look,
                 Ajustement ajustement = Ajustement::AvecPolices);

  /// Shows a form above this one; awaiting the result waits until this one is back on top.
  template <class Feuille, class... Args>
  Wait Ouvre(Args&&... args) {
    return open(std::make_unique<Feuille>(programme, std::forward<Args>(args)...));
  }

  /// Closes this form and shows another in its place.
  template <class Feuille, class... Args>
  void PasseA(Args&&... args) {
    unload();
    Ouvre<Feuille>(std::forward<Args>(args)...);
  }

  /// Shows the screen of that number, through `FondEcran`.
  Wait Affiche(ModeEcran écranSuivant);

  [[nodiscard]] Wait Attendre(double secondes);
  /// Reads the variable again after every event: lowering it shortens the wait.
  [[nodiscard]] Wait Attendre(const float* secondes);

  /// These three tell the pupil of a failure and offer to try again; they give false if that is
  /// declined. A progress line that was not saved stays in memory, and is tried again later.
  Async<bool> LitProgression(Text premièreValeur);
  Async<bool> SauveProgression();
  Async<bool> Enregistre(Text fichier, std::vector<Text> lignes);

  enum class Sortie { Windows, Lanceur, AutreExercice };
  /// Unloads every form and, unless the way out is Windows, starts the launcher.
  Task Quitte(Sortie sortie);

  Programme& programme;
  Suite& suite;

 private:
  void prepare() final;

  Ajustement ajustement_;
};

/// Adds a program's own shared values to one of the shell's forms.
template <class Globales, class Base = FeuilleCommune>
class AvecEtat : public Base {
 public:
  using Base::Base;

  Globales& état = this->programme.template Etat<Globales>();
};

}  // namespace shell
