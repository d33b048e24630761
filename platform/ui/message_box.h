#pragma once

#include <deque>
#include <memory>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace platform {

/// What `Form::ask` opens. It grows to show its whole title and its whole text.
class MessageBox : public Form {
 public:
  MessageBox(Desktop& desktop, const Text& text, const Text& title, Buttons buttons,
             const std::shared_ptr<Answer>& answer);

  bool isDialog() const override { return true; }

 private:
  Frame panel_;
  Label title_;
  Label text_;
  std::deque<Button> buttons_;
};

}  // namespace platform
