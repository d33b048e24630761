/*
 * Fills the text box with one topic from the program's description each time the form is
 * activated.
 */
#include "shell/forms/infos.h"

namespace shell {
namespace {

Text TitreDe(const Description& description) {
  return description.titreInfos.empty() ? description.code + u" - Informations"
                                        : description.titreInfos;
}

}  // namespace

Infos::Infos(Programme& programme)
    : FeuilleCommune(programme, {.caption = TitreDe(programme.description), .closeBox = false}) {
  txtInfos.setSpokenName(u"Informations");
  cmdRetour.onClick = [this] { unload(); };
}

Task Infos::activate() {
  // `gSujetInfos` must be set before activation: 1 gives index 0, and `at` throws if the index is
  // past the last topic.
  const Sujet& sujet = programme.description.sujets.at(suite.gSujetInfos - 1);
  txtInfos.setText(sujet.titre + u"\r\n\r\n" + join(sujet.paragraphes, u"\r\n\r\n") + u"\r\n");
  co_return;
}

}  // namespace shell
