/*
 * Declares the form that shows one information topic in a locked text box, with a button to leave
 * it.
 */
#pragma once

#include "shell/forms/feuille.h"

namespace shell {

/// Shows the topic `gSujetInfos`, counted from 1.
class Infos : public FeuilleCommune {
 public:
  explicit Infos(Programme& programme);

 protected:
  Task activate() override;

  // This initialiser can read `programme` because the base class, which holds it, is constructed
  // before the members.
  TextBox txtInfos{*this,
                   {.at = {240, 240, 9120, 6000},
                    .font = programme.description.policeInfos,
                    .fore = kBlue,
                    .back = kLightGrey,
                    .border = false},
                   {.locked = true, .multiLine = true}};
  Button cmdRetour{*this,
                   {.at = {3840, 6420, 1920, 570}, .text = u"RETOUR", .font = sansBold(9.75)},
                   Button::Role::DefaultAndCancel};
};

}  // namespace shell
