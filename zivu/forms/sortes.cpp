/*
 * Maps a kind of game to what the grid needs to show and start it: a name, an icon corner and a
 * factory for its form. The table is constant, and a search by kind is the way into it. zivu4 uses
 * the result at three moments: to paint the icon, to name the chosen game and to open its form.
 */
#include "zivu/forms/sortes.h"

#include <algorithm>

#include "zivu/forms/jeux/attrape.h"
#include "zivu/forms/jeux/calc_ment.h"
#include "zivu/forms/jeux/clignote.h"
#include "zivu/forms/jeux/crible.h"
#include "zivu/forms/jeux/dactylo.h"
#include "zivu/forms/jeux/encadre.h"
#include "zivu/forms/jeux/gratte.h"
#include "zivu/forms/jeux/grille.h"
#include "zivu/forms/jeux/melimelo.h"
#include "zivu/forms/jeux/mot_verti.h"
#include "zivu/forms/jeux/pendu.h"
#include "zivu/forms/jeux/qcm.h"
#include "zivu/forms/jeux/qcm_mult.h"
#include "zivu/forms/jeux/revers.h"
#include "zivu/forms/jeux/secret.h"
#include "zivu/forms/jeux/segments.h"
#include "zivu/forms/jeux/syllabes.h"
#include "zivu/forms/jeux/tirettes.h"
#include "zivu/forms/jeux/tranches.h"
#include "zivu/forms/jeux/un_de_trop.h"
#include "zivu/forms/jeux/zigzags.h"

namespace zivu {

namespace {

// Each Sorte value has its row here, and a new one needs its own too. Row order is free, since the
// search compares the kind and not the position. Both vertical kinds open MotVerti under one name
// and differ in their icon corner.
constexpr Fiche kFiches[] = {
    {Sorte::UnDeTrop, u"UN DE PLUS", {2985, 270}, écran<UnDeTrop>},
    {Sorte::Qcm, u"Q.C.M. (1 réponse)", {150, 270}, écran<Q_C_M>},
    {Sorte::QcmMult, u"Q.C.M. (plusieurs réponses)", {150, 270}, écran<qcmMult>},
    {Sorte::Pendu, u"LE PENDU", {1080, 270}, écran<Pendu>},
    {Sorte::MéliMélo, u"MELI-MELO", {3900, 285}, écran<mélimélo>},
    {Sorte::VerticalDébut, u"MOT VERTICAL", {4830, 285}, écran<MotVerti>},
    {Sorte::VerticalFin, u"MOT VERTICAL", {5760, 285}, écran<MotVerti>},
    {Sorte::CalcMent, u"CALCUL MENTAL", {6720, 285}, écran<CalcMent>},
    {Sorte::Gratte, u"GRATTAGE", {150, 1245}, écran<Gratte>},
    {Sorte::Tirettes, u"TIRETTES", {1095, 1245}, écran<Tirettes>},
    {Sorte::Secret, u"MESSAGE SECRET", {2040, 1245}, écran<Secret>},
    {Sorte::Grille, u"GRILLE", {3000, 1245}, écran<grille>},
    {Sorte::Clignote, u"CLIGNOTANT", {3930, 1245}, écran<Clignote>},
    {Sorte::Segments, u"SEGMENTS", {4830, 1245}, écran<segments>},
    {Sorte::Syllabes, u"SYLLABES", {5790, 1245}, écran<syllabes>},
    {Sorte::Revers, u"REVERS", {6750, 1245}, écran<Revers>},
    {Sorte::Zigzags, u"ZIGZAGS", {150, 2235}, écran<zigzags>},
    {Sorte::Attrape, u"ATTRAPE", {1095, 2235}, écran<Attrape>},
    {Sorte::Encadre, u"ENCADREMENT", {2055, 2235}, écran<Encadre>},
    {Sorte::Dactylo, u"DACTYLO", {3045, 2250}, écran<Dactylo>},
    {Sorte::Crible, u"CRIBLE", {3960, 2250}, écran<Crible>},
    {Sorte::Tranches, u"EN TRANCHES", {4905, 2265}, écran<Tranches>},
};

}  // namespace

// The search result is dereferenced directly, so sorte must have a row. Sorte::Pendu, for
// instance, yields "LE PENDU" with its icon at {1080, 270}. The reference points into static data
// and stays valid.
const Fiche& FicheDe(Sorte sorte) {
  return *std::ranges::find(kFiches, sorte, &Fiche::sorte);
}

}  // namespace zivu
