/*
 * Turns a folder of results files into a sorted list of pupils, and keeps the file that names the
 * active one. Charge rebuilds the list from disk, so Ajoute ends with it. The third field of that
 * file, when "1", marks a pupil who goes on to another program; LitElèveActif takes it up and
 * Libère puts it back to "0".
 */
#include "kivodesk/rules/classe.h"

#include <algorithm>
#include <utility>

namespace kivodesk {
namespace {

// Makes accents and capitals count for nothing: "Élodie" becomes "elodie" and sorts before "Emma".
// The two strings pair letters by position, so they must stay equally long.
Text CléDeTri(TextView nom) {
  constexpr TextView kAccentuées = u"àâäçéèêëîïôöùûü", kSimples = u"aaaceeeeiioouuu";
  Text clé = lower(nom);
  for (char16_t& lettre : clé) {
    if (const size_t i = kAccentuées.find(lettre); i != TextView::npos) lettre = kSimples[i];
  }
  return clé;
}

bool EstUnNom(TextView nom) {
  return isSafeFileName(FichierDe(nom)) && !contains(nom, u",") && toWindows1252(nom) &&
         nom == trimmed(nom) && lower(FichierDe(nom)) != kEleveActif;
}

}  // namespace

void Classe::Charge() {
  suite_.LitReglagesSuite();
  const Text extension = FichierDe({});
  élèves_.clear();
  for (const Text& fichier : suite_.DossierEleves().names()) {
    const Text nom = slice(fichier, 0, length(fichier) - length(extension));
    if (lower(fichier).ends_with(extension) && EstUnNom(nom)) élèves_.push_back(nom);
  }
  std::ranges::sort(élèves_, {}, CléDeTri);
  // Needs the finished list, since a name that is not in it is not accepted.
  LitElèveActif();
}

void Classe::LitElèveActif() {
  continue_.reset();
  try {
    Champs champs(suite_.DossierEleves(), kEleveActif);
    const Text nom = champs.Texte();
    champs.Saute();
    if (champs.Texte() == u"1" && std::ranges::count(élèves_, nom) > 0) continue_ = nom;
  } catch (const FileError&) {
    // Nobody has worked here yet, or the file is damaged: it is about to be written anew.
  }
}

std::optional<Text> Classe::Objection(TextView nom) const {
  if (nom.empty()) return u"Ecris d'abord ton prénom.";
  if (!EstUnNom(nom) || length(nom) > kLongueurMaxNom) {
    return u"Ce nom ne peut pas servir. Ecris ton prénom avec des lettres, sans ponctuation.";
  }
  if (suite_.DossierEleves().exists(FichierDe(nom))) {
    return u"Un élève porte déjà ce nom. Si ce n'est pas toi, ajoute le début de ton nom de "
           u"famille.";
  }
  return std::nullopt;
}

void Classe::Ajoute(const Text& nom) {
  // Writing replaces the content, so a file already there, for instance from a first try whose
  // reload failed, is left alone.
  if (!suite_.DossierEleves().exists(FichierDe(nom)))
    suite_.DossierEleves().write(FichierDe(nom), {});
  Charge();
}

void Classe::Active(const Text& nom) const {
  suite_.EcritElvActif(nom, {}, u"0");
}

void Classe::Libère() {
  try {
    if (const auto nom = std::exchange(continue_, std::nullopt)) Active(*nom);
  } catch (const FileError&) {
    // The diskette has left with its pupil.
  }
}

}  // namespace kivodesk
