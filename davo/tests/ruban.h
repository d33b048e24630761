#pragma once

#include "davo/rules/probleme.h"
#include "shell/testing/eleve.h"

namespace davo {

/// ADDI1 with fixed values, 1,5 m and 3: the pupil may convert before dividing, or after.
inline const std::vector<Text> kRuban{
    u"ADDI1DEB",
    u"1,On coupe un ruban en morceaux égaux. Combien mesure chacun ?",
    u"12,2,2",
    u"La longueur du ruban,4,Le nombre de morceaux,4,La réponse,5,À chercher,6,La couleur,7",
    u"Le nombre de fils,8,L'âge du chat,9,Sans commentaire,3,figure,2,mots,11,fin,4,fin,4",
    u"12, 1,13,16,2,0,12, 2,4,14,13,0,0, 3,2,14,4,10,9, 4,16,24,13,16,0, 6,14,27,25,0,0",
    u"6,14,29,26,0,0, 6,14,31,27,0,0, 7,15,34,8,61,0, 8,4,8,18,20,3, 9,20,26,18,19,3",
    u"10,30,40,18,20,2, 11,44,18,4,1,0",
    u"1,le ruban,22,4",
    u"1,0,0,0,0,0,0",
    u"1,ruban : bande de tissu.,0,0",
    u"1,On coupe@0.0 m de ruban en@0 morceaux.",
    u"20,1.5,0,0,0, 20,3,0,0,0",
    u"9,Le ruban en cm,1,Un morceau en m,1,Un morceau en cm,1,Le prix,11,Chaque fil,8,Bip,3",
    u"figure,2,fin,0,fin,0",
    u"2,3,3, 1,3,0, 2,3,0",
    u"0,1,Un conseil,13,2,0,0",
    u"2, cm,20,21,1,1, cm,21,4,2,20,2",
    u"2, m,20,4,2,1,2, cm,21,21,1,20",
    u"4,1,rien,1,7",
    u"ADDI1,6,ADDI1,12,ADDI1,18",
};

/// That problem, after one replacement in its text.
inline Probleme Ruban(TextView avant = u"ADDI1", TextView après = u"ADDI1") {
  const TemporaryFolder dossier;
  dossier.write(u"ENONCE0.DVQ", replaced(EnLignes(kRuban), avant, après));
  return ChargeEnonce(dossier, Reglages::Lit(ShippedData()), {1, 1});
}

/// Chooses rows, then gets past the stage's OK button and its message.
inline void Choisit(Eleve& eleve, const std::vector<Text>& lignes, TextView bouton) {
  for (const Text& ligne : lignes) eleve.doubleClick(ligne);
  eleve.click(bouton);
  eleve.click(u"OK");
}

}  // namespace davo
