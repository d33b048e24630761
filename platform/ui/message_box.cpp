/*
 * Lays out a message panel in the middle of its own form, sized from the text it must show, and
 * turns a click into an answer. The constructor measures title and text to choose one width, then
 * stacks title bar, text and a centred row of buttons. A button's handler stores its answer in the
 * shared value and unloads the form, so whoever holds that value can read it after the box is
 * gone.
 */
#include "platform/ui/message_box.h"

#include <algorithm>

namespace platform {
namespace {

constexpr Font kTitleFont = sansBold(10.5), kTextFont = sans(11.25);
constexpr int kMargin = 210, kNarrowest = 3300, kWidest = 7500, kTallestText = 4800;
constexpr Size kButton{1380, 450};
constexpr Color kTitleBack = rgb(0x1F3A6E);

struct Choice {
  const char16_t* caption;
  Answer answer;
  Button::Role role;
};

// The order here is the order on screen, left to right. A lone OK also takes the cancel role,
// since there is no other way to decline.
std::vector<Choice> choicesOf(Buttons buttons) {
  using enum Button::Role;
  switch (buttons) {
    case Buttons::Ok: return {{u"OK", Answer::Ok, DefaultAndCancel}};
    case Buttons::OkCancel:
      return {{u"OK", Answer::Ok, Default}, {u"Annuler", Answer::Cancel, Cancel}};
    case Buttons::YesNo: return {{u"Oui", Answer::Yes, Default}, {u"Non", Answer::No, Plain}};
  }
  return {};
}

int widestLine(const Text& text, const Font& font) {
  int widest = 0;
  for (const Text& line : splitLines(text)) widest = std::max(widest, textWidth(line, font));
  return widest;
}

}  // namespace

MessageBox::MessageBox(Desktop& desktop, const Text& text, const Text& title, Buttons buttons,
                       const std::shared_ptr<Answer>& answer)
    : Form(desktop, {.caption = title, .closeBox = false}),
      panel_(*this, {.back = kWhite}),
      title_(panel_, {.text = title,
                      .font = kTitleFont,
                      .fore = kWhite,
                      .back = kTitleBack,
                      .align = Align::Middle}),
      text_(panel_, {.text = text, .font = kTextFont}) {
  // A line wider than kWidest wraps, which is why both heights below are measured at `inner`. A
  // widest line of 5000 gives 5030 inside and 5450 overall.
  const int wanted = std::max(widestLine(title, kTitleFont), widestLine(text, kTextFont)) + 30;
  const int inner = std::clamp(wanted, kNarrowest, kWidest);
  const int width = inner + 2 * kMargin;
  title_.place({0, 0, width, textHeight(title, kTitleFont, inner) + 180});
  // The margin added here is the gap above the buttons, which start at the bottom of this label.
  // An empty text takes no height at all.
  const int textTall = text.empty() ? 0 : textHeight(text, kTextFont, inner) + kMargin;
  text_.place({kMargin, title_.at().bottom() + kMargin, inner, std::min(textTall, kTallestText)});

  const std::vector<Choice> choices = choicesOf(buttons);
  const int pitch = kButton.width + kMargin;
  // The row is one margin shorter than its pitches, hence the added margin. Two buttons in a width
  // of 3720 start at (3720 - 3180 + 210) / 2 = 375 and leave 375 on the right.
  Rect place{(width - static_cast<int>(choices.size()) * pitch + kMargin) / 2, text_.at().bottom(),
             kButton.width, kButton.height};
  for (const Choice& choice : choices) {
    const Look look{.at = place, .text = choice.caption, .font = kTitleFont};
    buttons_.emplace_back(panel_, look, choice.role).onClick = [this, answer, choice] {
      *answer = choice.answer;
      unload();
    };
    place = place.moved(pitch, 0);
  }

  // Low on the screen: what a message speaks of is nearly always in the upper half.
  const int height = place.bottom() + kMargin;
  panel_.place({(at().width - width) / 2, (at().height - height) * 3 / 4, width, height});
}

}  // namespace platform
