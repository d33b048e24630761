/*
 * Loads one story from its file. The file gives all the lines with the places of their gaps first,
 * then the details of the words, so LitLigne creates each Mot with its position and LitMot later
 * fills the same ones in the same order. What breaks the limits of the play screen is refused
 * through Exige.
 */
#include "fyno/rules/histoire.h"

namespace fyno {
namespace {

constexpr int kMaxMotsParLigne = 10;

constexpr std::pair<TextView, TextView> TableIndices[] = {
    {u"Na", u"Nature"},         {u"Le", u"Lettres"},       {u"Vo", u"Vocabulaire"},
    {u"Sv", u"Sens vague"},     {u"Sa", u"Sens approché"}, {u"Sp", u"Sens précis"},
    {u"Pa", u"Particularité"},  {u"Co", u"Conjugaison"},   {u"Me", u"Message"},
    {u"Cd", u"Codage"},         {u"Je", u"Jeu de Mot"},    {u"De", u"Devinette"},
    {u"Lm", u"Lett.mélangées"}, {u"Ac", u"Accord"},
};

void LitLigne(Champs& champs, Histoire& histoire) {
  Text ligne = champs.Donnée();
  champs.Exige(trimmed(slice(ligne, kMaxColonnes)).empty(), u"Une ligne est trop longue.");
  // Gives every line its full width, so that a gap may lie past the end of the written text and
  // replace still finds its column.
  ligne = padded(ligne, kMaxColonnes);
  for (int NbManquants = champs.Entier(0, kMaxMotsParLigne); NbManquants > 0; --NbManquants) {
    const int colonne = champs.Entier(1, kMaxColonnes) - 1;
    // The column is already counted from 0 here: a gap at column 57 of the file is stored as 56
    // and may be at most 61 - 56 = 5 long.
    const int longueur = champs.Entier(1, kMaxColonnes - colonne);
    // The line itself is added only after this loop, so the size of Lignes is still its own index.
    histoire.mots.push_back({static_cast<int>(histoire.Lignes.size()), colonne, longueur});
    // Puts in as many blanks as it takes out, so the columns of the following gaps stay right.
    ligne.replace(colonne, longueur, longueur, u' ');
  }
  histoire.Lignes.push_back(ligne);
}

void LitMot(Champs& champs, Mot& mot) {
  mot.réponse = champs.Donnée();
  champs.Exige(!mot.réponse.empty() && length(mot.réponse) <= mot.longueur,
               u"Un mot manquant est vide ou ne tient pas dans sa case.");
  mot.radical = champs.Donnée();
  mot.lgTerminaison = champs.Entier(0);
  mot.terminaison = champs.Donnée();
  mot.indices.resize(champs.Entier(0, kMaxIndices));
  // The braces read code, text and price in that order, as the file has them.
  for (Indice& indice : mot.indices) indice = {champs.Donnée(), champs.Donnée(), champs.Entier(0)};
}

}  // namespace

// Code "Na" at price 1 gives "Nature 1", the space coming from Str. An unknown code gives a bare
// "INDICE", without its price.
Text Indice::Légende() const {
  for (const auto& [code, nom] : TableIndices) {
    if (code == CodeIndice) return Text(nom) + Str(PrixIndice);
  }
  return u"INDICE";
}

Histoire ChargeHistoire(const Folder& dossier, const Fiche& fiche) {
  Champs champs(dossier, fiche.gFichierTexte);
  champs.Cherche(fiche.gCleTexte);

  Histoire histoire;
  histoire.Intro = champs.Donnée();
  // Four fields between the introduction and the number of lines are not used.
  champs.Saute(4);
  const int NbLignesTexte = champs.Entier(1, kMaxLignes);
  for (int ligne = 0; ligne < NbLignesTexte; ++ligne) LitLigne(champs, histoire);
  // Only a right word can end a game, so a story without gaps would never finish.
  champs.Exige(!histoire.mots.empty(), u"L'histoire n'a aucun mot manquant.");
  for (Mot& mot : histoire.mots) LitMot(champs, mot);
  histoire.gValTexte = champs.Entier(0);
  histoire.MotsIndex.resize(champs.Entier(0));
  for (Text& mot : histoire.MotsIndex) mot = champs.Donnée();
  return histoire;
}

}  // namespace fyno
