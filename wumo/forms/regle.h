#pragma once

#include "shell/forms/infos.h"
#include "wumo/forms/feuille.h"

namespace wumo {

/// The information form's second topic: the rules, beside the tower.
class Règle : public Infos {
 public:
  explicit Règle(Programme& programme);

 private:
  Task activate() override;

  Label lblRègle{*this, {.at = {240, 180, 4260, 6120}, .font = sansBold(9.75)}};
};

}  // namespace wumo
