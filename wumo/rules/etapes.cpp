/*
 * Keeps the stages in a constant table and turns a stage's string of digits into stone positions.
 * Ascension takes these positions in order, and their number sets how many operations it asks for.
 * The order in the string is therefore the order in which the stones are reached, and adding or
 * removing one changes the length of the stage.
 */
#include "wumo/rules/etapes.h"

#include <array>

namespace wumo {
namespace {

// The wall's string holds 44 digits, so eleven stones; this count leaves out the last, 0434.
constexpr size_t kNbPierresMuraille = 10;

// Each stone takes four digits in disposition, two for the row and two for the column: 0937 is row
// 9, column 37. Entries must stand in the order of numéro, as they are found by rank. Some texts
// are fragments that wumo3 sets into its own sentences: effort follows "essayer de", so it has to
// be an infinitive starting with a consonant, but follows "Tu ne peux donc plus", and projectile
// brings its own article.
constexpr std::array<Etape, kNbEtapes> kEtapes{{
    {.numéro = 1,
     .titre = u"La muraille",
     .image = kImageTour,
     .disposition = "25252222202618301634143012261022082606300434",
     .présentation =
         u" D'abord, il faut que tu  entres dans le château, en escaladant ses murailles.\n\n"
         u" Tu devras monter de pierre en pierre. \n\n"
         u"Si tu te trompes, tu risqueras de recevoir une pierre sur la tête.",
     .appuis = u"Les nombres sur la tour sont des pierres qui te permettront de grimper jusqu'en "
               u"haut.",
     .projectile = u"une pierre",
     .effort = u"grimper",
     .but = u"grimper à la muraille",
     .lieu = u"l'ascension de la muraille"},
    {.numéro = 2,
     .titre = u"Les cuisines",
     .image = u"cuisinew.bmp",
     .disposition = "093710341131122813251422153416311728182519222522",
     .présentation =
         u"Bravo, te voilà dans le château ! Au fond des cuisines, il y a une trappe.\n\n"
         u"Tu devras descendre de marche en marche.\n\n"
         u"Si tu te trompes, tu risqueras de recevoir une casserole sur la tête.",
     .appuis = u"Les nombres sont des marches qui te permettront de descendre jusqu'à la trappe.",
     .projectile = u"une casserole",
     .effort = u"descendre",
     .but = u"descendre l'escalier",
     .lieu = u"l'escalier des cuisines"},
    {.numéro = 3,
     .titre = u"Le lac souterrain",
     .image = u"lacw.bmp",
     .disposition = "2422182618370637153215230724122904290423",
     .présentation = u"Sous la trappe, tu découvres une grotte et un grand lac.\n\n"
                     u"Tu devras sauter de rocher en rocher.\n\n"
                     u"Si tu te trompes, tu risqueras de recevoir une stalactite sur la tête.",
     .appuis = u"Les nombres sur le lac sont des rochers qui te permettront d'atteindre l'autre "
               u"rive.",
     .projectile = u"une stalactite",
     .effort = u"traverser",
     .but = u"traverser le lac",
     .lieu = u"la traversée du lac souterrain"},
    {.numéro = 4,
     .titre = u"Le vieux puits",
     .image = u"puitsw.bmp",
     .disposition = "0829093411321328143516291734193221282235",
     .présentation = u"Sur l'autre rive, un vieux puits cache une porte secrète.\n\n"
                     u"Tu devras descendre de brique en brique.\n\n"
                     u"Si tu te trompes, tu risqueras de recevoir un seau sur la tête.",
     .appuis = u"Les nombres dans le puits sont des briques qui te permettront d'arriver au fond.",
     .projectile = u"un seau",
     .effort = u"descendre",
     .but = u"descendre dans le puits",
     .lieu = u"la descente du vieux puits"},
    {.numéro = 5,
     .titre = u"La bibliothèque",
     .image = u"livresw.bmp",
     .disposition = "0223072312231723222302360736123617362236",
     .décalage = {2, 0},
     .présentation = u"Voici la bibliothèque du professeur. La clé du trésor y est cachée.\n\n"
                     u"Tu devras fouiller les étagères une par une.\n\n"
                     u"Si tu te trompes, tu risqueras de recevoir un gros livre sur la tête.",
     .appuis = u"Les nombres sur les étagères sont des boîtes. La clé du trésor est dans la "
               u"dernière.",
     .projectile = u"un gros livre",
     .effort = u"trouver la clé",
     .but = u"chercher la clé",
     .lieu = u"la bibliothèque du professeur"},
    {.numéro = 6,
     .titre = u"La salle du trésor",
     .image = u"tresorw.bmp",
     .disposition = "21201922172415261328113009320734053603380140",
     .décalage = {5, -2},
     .présentation = u"Le SHOSHONOR brille tout là-haut ! Chut, le dragon dort...\n\n"
                     u"Tu devras monter de marche en marche.\n\n"
                     u"Si tu te trompes, tu risqueras de recevoir un sac d'or sur la tête.",
     .appuis = u"Les nombres sont des marches qui te permettront de monter jusqu'au diamant.",
     .projectile = u"un sac d'or",
     .effort = u"monter",
     .but = u"monter jusqu'au diamant",
     .lieu = u"la salle du trésor"},
}};

}  // namespace

// Stages count from 1. The reference is to the constant table, so a form can keep it; a number
// outside the table throws std::out_of_range.
const Etape& Etape::Numéro(int numéro) {
  return kEtapes.at(numéro - 1);
}

std::vector<Position> Etape::LitPositionsPierres() const {
  const auto nombre = [this](size_t i) {
    // For '2' and '5' this gives 2 * 10 + 5 = 25. It counts on both characters being digits.
    return (disposition[i] - '0') * 10 + (disposition[i + 1] - '0');
  };
  std::vector<Position> positions;
  // One stone is read at each turn, so the length must be a multiple of four; an empty string
  // gives no positions.
  for (size_t i = 0; i < disposition.size(); i += 4) {
    // In stage 6, 2120 with the offset {5, -2} becomes row 26, column 18.
    positions.push_back({nombre(i) + décalage.ligne, nombre(i + 2) + décalage.colonne});
  }
  if (EstLaMuraille()) positions.resize(kNbPierresMuraille);
  return positions;
}

}  // namespace wumo
