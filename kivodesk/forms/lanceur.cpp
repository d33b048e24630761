/*
 * Takes a child from picking a name to starting an installed program. Loading reads the class,
 * then shows the names or, when a pupil was marked as going on, the programs directly. Both routes
 * meet in MontreProgrammes, which stores the pupil that Lance marks as active before it starts
 * anything. Reading the class, adding a pupil and marking one active run through Insiste, whose
 * false answer ends the step.
 */
#include "kivodesk/forms/lanceur.h"

namespace kivodesk {
namespace {

struct Logiciel {
  TextView nom;
  TextView but;
};

// Table order is the order of the buttons, and the first installed entry gets the focus.
constexpr Logiciel kLogiciels[] = {
    {u"zivu", u"Vocabulaire : des jeux de mots et de lettres sur un thème"},
    {u"kela", u"Lecture : huit exercices sur des phrases"},
    {u"fyno", u"Lecture : retrouver les mots d'une histoire en image"},
    {u"xepa", u"Lecture : reconstruire un texte, morceau par morceau"},
    {u"silda", u"Orthographe : choisir le mot qui manque"},
    {u"davo", u"Problèmes : choisir les données, les étapes et les calculs"},
    {u"bifalote", u"Numération et conversions de mesures"},
    {u"gravenik", u"Calcul mental : additionner et soustraire pour s'évader"},
    {u"wumo", u"Calcul mental : escalader le château contre la montre"},
    {u"jakori", u"Opérations posées : retrouver les chiffres cachés"},
};

}  // namespace

Lanceur::Lanceur(Desktop& bureau, const Folder& dossier)
    : Form(bureau, {.caption = u"KivoDesk", .back = rgb(0x3A6BB5)}), classe(dossier) {
  int haut = 510;
  for (const Logiciel& logiciel : kLogiciels) {
    // haut moves only for installed programs, so no gaps appear: the first two land at 510 and 990
    // whichever they are. Even all ten fit, the last running from 4830 to 5250 in a frame 5400
    // high.
    if (!bureau.machine().isInstalled(logiciel.nom)) continue;
    const Look bouton{.at = {180, haut, 1860, 420},
                      .text = upper(logiciel.nom),
                      .font = sansBold(11.25),
                      .back = rgb(0xFFE27A)};
    // The lambda copies logiciel, whose views point at literals, so a click long after this loop
    // still finds the name.
    cmdProgramme.emplace_back(fraProgrammes, bouton).onClick = [this, logiciel] {
      return Lance(Text(logiciel.nom));
    };
    lblProgramme.emplace_back(fraProgrammes, Look{.at = {2220, haut, 6480, 420},
                                                  .text = Text(logiciel.but),
                                                  .font = sans(11.25),
                                                  .align = Align::MiddleLeft});
    haut += 480;
  }

  lstElèves.setSpokenName(u"Elèves");
  txtNom.setSpokenName(u"Nom d'un nouvel élève");
  lstElèves.onChoose = [this](int rang) { MontreProgrammes(lstElèves.row(rang)); };
  cmdCestMoi.onClick = [this] {
    if (const auto rang = lstElèves.selected()) MontreProgrammes(lstElèves.row(*rang));
  };
  txtNom.onEnter = [this] { return AjouteElève(); };
  cmdAjouter.onClick = [this] { return AjouteElève(); };
  cmdChanger.onClick = [this] { return ChangeDElève(); };
  cmdQuitter.onClick = [this] { return close(); };
}

Task Lanceur::load() {
  const bool chargée = co_await ChargeLaClasse();
  if (!chargée) {
    unload();
  } else if (const auto& nom = classe.ElèveQuiContinue()) {
    MontreProgrammes(*nom);
  } else {
    MontreElèves();
  }
}

Task Lanceur::close() {
  classe.Libère();
  return Form::close();
}

// The next pupil may come with another diskette.
Task Lanceur::ChangeDElève() {
  // Comes before the reload, because Charge takes the mark up again from the file if it is still
  // raised.
  classe.Libère();
  const bool chargée = co_await ChargeLaClasse();
  if (chargée) MontreElèves();
}

Async<bool> Lanceur::ChargeLaClasse() {
  return Insiste(*this, [this] { classe.Charge(); });
}

void Lanceur::MontreElèves() {
  hideAll(fraProgrammes, cmdChanger);
  fraElèves.show();
  lstElèves.setRows(classe.Elèves());
  txtNom.clear();
  if (classe.Elèves().empty()) {
    txtNom.setFocus();
  } else {
    lstElèves.setFocus();
  }
}

void Lanceur::MontreProgrammes(const Text& nom) {
  élève = nom;
  fraElèves.hide();
  fraProgrammes.setText(nom + u", choisis un exercice.");
  showAll(fraProgrammes, cmdChanger);
  // There may be no program installed, and front() on an empty deque is undefined.
  if (!cmdProgramme.empty()) cmdProgramme.front().setFocus();
}

Task Lanceur::AjouteElève() {
  // Objection refuses outer spaces, so "Anaïs " has to become "Anaïs" first.
  const Text nom = trimmed(txtNom.text());
  if (const auto objection = classe.Objection(nom)) {
    co_await message(*objection, u"NOUVEL ELEVE");
    txtNom.setFocus();
    co_return;
  }
  const auto ajoute = [&] { classe.Ajoute(nom); };
  const bool ajouté = co_await Insiste(*this, ajoute);
  if (ajouté) MontreProgrammes(nom);
}

// programme is taken by value because the coroutine needs it across its waits, when the click
// handler's temporary is gone.
Task Lanceur::Lance(Text programme) {
  const auto active = [this] { classe.Active(élève); };
  const bool prêt = co_await Insiste(*this, active);
  if (!prêt) co_return;
  if (desktop().machine().start(programme)) {
    unload();
  } else {
    co_await message(u"Le programme « " + programme + u" » n'a pas pu être lancé.", u"ERREUR");
  }
}

}  // namespace kivodesk
