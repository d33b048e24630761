#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <source_location>
#include <vector>

#include "platform/base/random.h"
#include "platform/testing/printing.h"
#include "platform/ui/desktop.h"

class QImage;
class QString;

namespace platform {

using namespace std::chrono_literals;

class VirtualMachine : public Machine {
 public:
  Duration now() const override { return time; }
  /// The driver stamps its events with the milliseconds of this clock.
  Duration whenInput(std::uint64_t stamp) const override { return Duration(stamp); }
  Size screenSize() const override { return screen; }
  void beep() override { ++beeps; }
  bool mayUsePrinter() const override { return false; }
  bool isInstalled(TextView program) const override;
  bool start(TextView program) override;

  Duration time{};
  Size screen = kDesignScreen;
  int beeps = 0;
  std::vector<Text> installed;
  std::vector<Text> started;
};

/// A caption, a box's text, a list row or a printed line, as the user sees it.
struct Sight {
  Control::Kind kind;
  Text text;
  Rect at;  ///< On the screen.
  Color fore;
  std::optional<Color> back;
  bool enabled;
  const Control* control;
};

enum class Key { Enter, Escape, Backspace, Delete, Tab, Left, Up, Right, Down, Home, End, Space };

/// How far apart the two halves of a double click come, unless a test says otherwise.
inline constexpr Duration kDoubleClickGap{100};

/// Plays the real widgets in process, on a virtual clock. It clicks where things are, so a covered
/// control is missed, and after every step it checks that each text fits and each control is on the
/// screen. An action that cannot be done ends the test.
class Driver {
 public:
  using Here = std::source_location;

  Driver();
  virtual ~Driver();

  /// Replaces the desktop by an empty one.
  void restart();
  Desktop& desktop() const { return *desktop_; }
  /// Lets what is due run, and checks the layout.
  void settle(Here here = Here::current());
  /// Compares the screen with the screen painted afresh, and looks for the ink of its texts, now
  /// rather than at the next step that the sample takes.
  void checkPixelsNow(Here here = Here::current());
  /// Shows the window on a screen of that many pixels, until the desktop is replaced.
  void showOnScreenOf(int width, int height);
  /// Whether the control shows exactly the pixels that painting the window afresh gives it,
  /// without even the differences in smoothing that a paint of a part of it leaves.
  void checkPixelsExactly(const Control& control, Here here = Here::current());

  /// A text names the first live thing that shows exactly it or, failing that, one that contains
  /// it. A list is scrolled to the row.
  void click(TextView text, Here here = Here::current());
  void click(Point onScreen, Here here = Here::current());
  void click(const Control& control, Here here = Here::current());
  /// The two halves come `gap` apart.
  void doubleClick(TextView text, Duration gap = kDoubleClickGap, Here here = Here::current());
  void doubleClick(Point onScreen, Duration gap = kDoubleClickGap, Here here = Here::current());
  void doubleClick(TextView text, Here here) { doubleClick(text, kDoubleClickGap, here); }
  /// '\r' is Enter and '\b' Backspace. Circumflexes and diaereses come as a dead key's would.
  void type(TextView text, Here here = Here::current());
  void typeWithAlt(char letter, Here here = Here::current());
  void paste(TextView text, Here here = Here::current());
  /// Before Enter, Esc or Space, the screen that the last key changed is given time to be seen, as
  /// a pupil would, so that the key is not taken as typed ahead.
  void press(Key key, Here here = Here::current());
  /// Presses a key this long after the last one, without looking at the screen.
  void pressAhead(Key key, Duration after, Here here = Here::current());
  /// Enter or Esc, pressed at that time but handled now, as by a program that was busy.
  void pressStamped(Key key, Duration pressedAt, Here here = Here::current());
  /// The captions of a menu and, if it has some, of one of its entries, with their "&".
  void chooseMenu(TextView menu, TextView entry = {}, Here here = Here::current());
  /// Clicks a menu of the bar, whose entries then stay open until a key or a click closes them.
  void openMenu(TextView menu, Here here = Here::current());
  void clickCloseBox(Here here = Here::current());
  /// Alt+F4, as a window manager passes it on.
  void pressAltF4(Here here = Here::current());
  /// The window is closed from the desktop: its task bar, or Alt+F4 through a window manager.
  void closeFromDesktop(Here here = Here::current());
  /// The session ends, or the program is told to stop.
  void endSession(Here here = Here::current());
  void waits(Duration duration, Here here = Here::current());
  /// One random click, key, menu choice or wait. `words` are typed whole now and then.
  void actAtRandom(Random& random, const std::vector<Text>& words);

  /// Whether the text is part of anything in view, a message box and the form under it included.
  testing::AssertionResult sees(TextView text) const;
  /// What the top form shows, in the order of its controls.
  std::vector<Sight> sights() const;
  std::vector<Sight> sights(Control::Kind kind) const;
  Sight find(TextView text, Here here = Here::current()) const;
  /// The top form's caption, which is the title of a message box.
  Text caption() const;
  bool seesMessage() const;
  const Control* focused() const;
  bool ended() const { return desktop_->ended(); }
  /// Whether there is something to press or type in, or something about to happen.
  bool hasWayOn() const;
  /// Saves <name>.png in the folder that TASSEIN_SHOTS names, if it is set, at 1920 x 1080 or at
  /// the size that TASSEIN_SHOTS_SIZE gives.
  void screenshot(const std::string& name);

  VirtualMachine machine;
  /// Off only where the texts are garbage, which no screen was designed for.
  bool checksLayout = true;
  /// Whether each step also compares the window with the window painted afresh, and looks for the
  /// ink of every caption, list row, box and printed text.
  bool checksPixels = true;
  /// Whether the ink is also looked for on screens of 1920 x 1080 and 3840 x 2160, once for each
  /// kind of form.
  bool checksLargeScreens = false;
  /// How many steps go by between two looks at the pixels, but for the first step on each form.
  int stepsBetweenLooks = 3;
  /// The real time from the last click to the end of its repaint.
  std::chrono::duration<double, std::milli> reaction{};
  /// The real time from the pointer's coming to the last click's place to the end of the repaint
  /// that its coming causes, such as a button's darker face, which a real pointer shows before
  /// the click.
  std::chrono::duration<double, std::milli> pointing{};

 protected:
  void stop();

 private:
  [[noreturn]] void fail(const std::string& what, Here here) const;
  Point aim(TextView text, Here here);
  void checkLayout(Here here) const;
  void checkPixels(bool now, Here here);
  void checkInk(const QImage& image, Here here) const;
  void mouse(Point onScreen, int clicks, Duration gap, Here here);
  void looksBeforePressing(Here here);
  void sendKey(Key key, Here here);
  void sendKey(int code, const QString& text, int modifiers,
               std::optional<Duration> pressedAt = std::nullopt);

  std::unique_ptr<Desktop> desktop_;
  /// For the whole process, since the toolkit would pair a click with one from another test.
  static inline Duration lastClick_{-kDoubleClickTime};
  /// The kinds of form already looked at on large screens.
  std::set<std::string> seenOnLargeScreens_;
  const Form* lastLookedAt_ = nullptr;
  int stepsSinceLook_ = 0;
};

}  // namespace platform
