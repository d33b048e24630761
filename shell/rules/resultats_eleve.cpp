/*
 * Splits a results file into lines with their own endings, finds the sections of one program, and
 * puts the lines together again. LignesDuCode decides which lines are codes; Progression and
 * Remplace both rely on it and on SuivieDUneProgression. Lines that are not rewritten keep their
 * text, so Contenu returns them as they came.
 */
#include "shell/rules/resultats_eleve.h"

#include <algorithm>

namespace shell {
namespace {

constexpr TextView kEnTête = u"RESULT£";
constexpr TextView kCodes[] = {u"ZIVU", u"KELA",   u"DAVO", u"BIFALOTE", u"GRAVENIK",
                               u"FYNO", u"JAKORI", u"WUMO", u"XEPA",     u"SILDA"};

}  // namespace

ResultatsEleve::ResultatsEleve(TextView contenu) {
  while (!contenu.empty()) {
    // Without a line end, find_first_of gives npos and substr takes the rest, so the last line may
    // have an empty `fin`.
    const TextView texte = contenu.substr(0, contenu.find_first_of(u"\r\n"));
    contenu.remove_prefix(texte.size());
    const TextView fin = contenu.substr(0, contenu.starts_with(u"\r\n") ? 2 : 1);
    contenu.remove_prefix(fin.size());
    lignes_.push_back({Text(texte), Text(fin)});
  }
}

bool ResultatsEleve::SuivieDUneProgression(size_t ligneDuCode) const {
  return ligneDuCode + 1 < lignes_.size() && lignes_[ligneDuCode + 1].texte != kEnTête;
}

std::vector<size_t> ResultatsEleve::LignesDuCode(TextView code) const {
  std::vector<size_t> trouvées;
  for (size_t i = 0; i < lignes_.size(); ++i) {
    const Text texte = trimmed(lignes_[i].texte);
    if (texte == kEnTête) continue;
    // After a header any text that is not empty counts as a code; elsewhere it must be in kCodes,
    // so a section that lost its header is still found.
    const bool aprèsEnTête = i > 0 && lignes_[i - 1].texte == kEnTête && !texte.empty();
    if (!aprèsEnTête && std::ranges::find(kCodes, texte) == std::end(kCodes)) continue;
    if (texte == code) trouvées.push_back(i);
    // The next line is a progress line, even if it happens to spell a code.
    if (SuivieDUneProgression(i)) ++i;
  }
  return trouvées;
}

Text ResultatsEleve::Progression(TextView code) const {
  for (const size_t ligne : LignesDuCode(code)) {
    if (!SuivieDUneProgression(ligne)) continue;
    const Text& texte = lignes_[ligne + 1].texte;
    const size_t début = texte.find_first_not_of(u' ');
    if (début != Text::npos) return texte.substr(début);
  }
  return {};
}

void ResultatsEleve::Remplace(TextView code, TextView progression) {
  const std::vector<size_t> lignes = LignesDuCode(code);
  if (lignes.empty()) AjouteSection(code, progression);
  // From the last to the first, because an insertion shifts the lines after it and would spoil
  // later indexes.
  for (auto ligne = lignes.rbegin(); ligne != lignes.rend(); ++ligne) {
    if (SuivieDUneProgression(*ligne)) {
      lignes_[*ligne + 1] = {Text(progression), u"\r\n"};
    } else {
      Insère(*ligne + 1, progression);
    }
  }
}

void ResultatsEleve::AjouteSection(TextView code, TextView progression) {
  for (const TextView texte : {kEnTête, code, progression}) Insère(lignes_.size(), texte);
}

void ResultatsEleve::Insère(size_t place, TextView texte) {
  // A last line without an ending would otherwise run into the new one.
  if (place > 0 && lignes_[place - 1].fin.empty()) lignes_[place - 1].fin = u"\r\n";
  lignes_.insert(lignes_.begin() + static_cast<std::ptrdiff_t>(place), {Text(texte), u"\r\n"});
}

Text ResultatsEleve::Contenu() const {
  Text contenu;
  for (const Ligne& ligne : lignes_) contenu += ligne.texte + ligne.fin;
  return contenu;
}

}  // namespace shell
