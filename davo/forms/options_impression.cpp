/*
 * Lets the teacher assemble problem statements into a document and print it. Choosing a module
 * loads its problems and lists their opening lines; choosing one of these draws the problem's
 * values and adds its statement to the text. The font and size chosen serve both the text box and
 * the printed pages, and the size also sets how many lines a page holds.
 */
#include "davo/forms/options_impression.h"

#include "shell/forms/impression.h"

namespace davo {
namespace {

constexpr TextView kPolices[] = {u"MS Sans Serif", u"Arial", u"Courier New", u"Times New Roman"};
constexpr int kPoliceParDéfaut = 2;

constexpr TextView kModeDEmploi =
    u"Vous choisirez un module dans la liste bleue en cliquant 2 fois dessus. Ce module "
    u"contiendra 8 énoncés.\n"
    u"Le début de chaque énoncé vous sera fourni dans la liste verte pour que vous puissiez vous "
    u"rappeler de quoi il parle. Cliquez 2 fois sur la ligne choisie.\n"
    u"L'énoncé complet apparaîtra dans la zone blanche qui est la zone où votre document prendra "
    u"forme.  Vous pourrez modifier ce document.\n"
    u"Vous pourrez choisir un autre énoncé qui apparaîtra sous le précédent.\n";

}  // namespace

OptionsImpression::OptionsImpression(Feuille& parent) : Options(parent, u"Imprimer des énoncés") {
  lblImprime.setText(kModeDEmploi);
  lstModules.setRows(réglages.gTitresModules);
  cboPolice.setRows({std::begin(kPolices), std::end(kPolices)});
  std::vector<Text> tailles;
  // Rows follow the order of kTaillesImpression, since Taille uses the selected row as an index
  // into that table.
  for (const TailleImpression& taille : kTaillesImpression) {
    tailles.push_back(Chiffres(taille.points));
  }
  cboTaille.setRows(tailles);

  lstModules.setSpokenName(u"Modules");
  lstFirstLigne.setSpokenName(u"Enoncés du module");
  txtDocument.setSpokenName(u"Document à imprimer");
  cboPolice.setSpokenName(u"Police");
  cboTaille.setSpokenName(u"Taille");

  lstModules.onChoose = [this](int ligne) { ChoisitModule(ligne); };
  lstFirstLigne.onChoose = [this](int ligne) { AjouteEnoncé(ligne); };
  cboPolice.onSelect = cboTaille.onSelect = [this](int) { txtDocument.setFont(Police()); };
  cmdAgrandirFen.onClick = [this] { BasculeFenêtre(); };
  cmdImprime.onClick = [this] { return LanceImpression(); };
}

void OptionsImpression::Ouvre() {
  DocumentImprime.clear();
  // Row 2 of kPolices, counted from 0, is Courier New; reordering the table means changing
  // kPoliceParDéfaut too.
  cboPolice.select(kPoliceParDéfaut);
  cboTaille.select(0);
  txtDocument.setFont(Police());
  show();
}

void OptionsImpression::ChoisitModule(int ligne) {
  std::vector<Probleme> problèmes;
  std::vector<Text> débuts;
  for (int rang = 1; rang <= kProblemesParModule; ++rang) {
    // Modules and problems are numbered from 1 but rows from 0, so the first row loads module 1,
    // problems 1 to kProblemesParModule.
    problèmes.push_back(ChargeEnonce(feuille.suite.dossier, réglages, {ligne + 1, rang}));
    débuts.push_back(u"No " + Str(rang) + u"  " + problèmes.back().données.énoncé.front());
  }
  // Both vectors are filled in the same loop, so a row of the list is also an index into
  // ModuleImprime. They replace the old ones after the whole module has loaded: if a load throws,
  // the former list and its problems still match.
  ModuleImprime = std::move(problèmes);
  lstFirstLigne.setRows(débuts);
}

void OptionsImpression::AjouteEnoncé(int ligne) {
  // Tire is called at each addition, so a statement chosen twice is drawn twice rather than
  // copied.
  DocumentImprime += EnLignes(ModuleImprime[ligne].Tire(feuille.suite.hasard).gEnonce) + u"\r\n";
  txtDocument.setText(DocumentImprime);
  // Puts the caret at the end, where the new statement stands.
  txtDocument.setCaret(length(DocumentImprime));
}

void OptionsImpression::BasculeFenêtre() {
  FenetreAgrandie = !FenetreAgrandie;
  txtDocument.place(FenetreAgrandie ? kFenêtreAgrandie : kFenêtreRéduite);
  cmdAgrandirFen.setText(FenetreAgrandie ? u"Réduire la fenêtre texte"
                                         : u"Agrandir la fenêtre texte");
}

Task OptionsImpression::LanceImpression() {
  if (DocumentImprime.empty()) co_return;
  const bool prête = co_await feuille.confirm(u"Avez-vous pensé à brancher votre imprimante?",
                                              u"IMPRESSION", Buttons::OkCancel);
  if (!prête) co_return;
  // Takes the text from the box, so the teacher's own changes are printed. The page breaks depend
  // on the size selected at this moment.
  const Document document{.name = u"davo",
                          .font = Police(),
                          .pages = MetEnPages(txtDocument.text(), Taille().lignesParPage)};
  cmdImprime.setHourglass(true);
  try {
    co_await Imprime(feuille, document);
  } catch (const FileError&) {
    // Takes the hourglass off before the error goes on to the caller; otherwise the button would
    // keep it after a failed print.
    cmdImprime.setHourglass(false);
    throw;
  }
  cmdImprime.setHourglass(false);
}

TailleImpression OptionsImpression::Taille() const {
  // With no size selected, the first of the table serves, so the index is valid even then.
  return kTaillesImpression[cboTaille.selected().value_or(0)];
}

Font OptionsImpression::Police() const {
  // Reads the text of the box rather than a row number, because cboPolice is editable and may hold
  // a name outside its list.
  return {.face = faceNamed(cboPolice.text()), .size = static_cast<double>(Taille().points)};
}

}  // namespace davo
