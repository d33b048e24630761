#include <QListWidget>

#include "platform/qt/drawn_ahead.h"
#include "platform/qt/peer.h"
#include "platform/testing/driver.h"
#include "platform/testing/temporary_folder.h"
#include "platform/ui/printer.h"
#include "platform/ui/ui.h"

namespace platform {
namespace {

struct Blank : Form {
  explicit Blank(Desktop& desktop) : Form(desktop, {.caption = u"blank"}) {}
  Task activate() override {
    ++activations;
    co_return;
  }
  int activations = 0;
};

struct Forms : testing::Test, Driver {
  template <class Page = Blank>
  Page& push() {
    desktop().push(std::make_unique<Page>(desktop()));
    settle();
    return static_cast<Page&>(*desktop().top());
  }

  template <class Callable>
  void run(Form& form, Callable handler) {
    Event<> event;
    event = handler;
    form.start(event());
    settle();
  }
};

TEST_F(Forms, ACoveredFormIsHeldAndOnlyAFormReactivatesIt) {
  Blank& form = push();
  int ticks = 0;
  Timer timer(form, 1s);
  timer.onTick = [&] { ++ticks; };
  timer.start();
  waits(1500ms);

  run(form, [&] { return form.message(u"texte", u"titre"); });
  waits(10s);
  press(Key::Enter);
  EXPECT_EQ(form.activations, 1);
  waits(499ms);
  EXPECT_EQ(ticks, 1);
  waits(1ms);
  EXPECT_EQ(ticks, 2);

  push();
  waits(10s);
  clickCloseBox();
  EXPECT_EQ(form.activations, 2);
  EXPECT_EQ(ticks, 2);
  timer.setInterval(100ms);
  waits(300ms);
  EXPECT_EQ(ticks, 5);
}

TEST_F(Forms, UnloadingDropsWaitingHandlersButNotTheOneThatUnloads) {
  Blank& form = push();
  std::string trace;
  run(form, [&]() -> Task {
    co_await form.wait(1s);
    trace += "dropped ";
  });
  run(form, [&]() -> Task {
    form.unload();
    co_await form.message(u"", u"adieu");
    trace += "ended";
  });
  waits(2s);
  EXPECT_FALSE(ended());
  click(u"OK");
  EXPECT_EQ(trace, "ended");
  EXPECT_TRUE(ended());
}

TEST_F(Forms, NoWaitingHandlerOutlivesTheEndOfTheProgram) {
  Blank& first = push();
  run(first, [&]() -> Task {
    first.unload();
    co_await first.open(std::make_unique<Blank>(desktop()));
    first.open(std::make_unique<Blank>(desktop()));
  });
  run(*desktop().top(), [&] { desktop().unloadAll(); });
  EXPECT_TRUE(ended());
}

TEST_F(Forms, AFileErrorInALoadIsShownAndLeavesThePreviousForm) {
  struct Broken : Blank {
    using Blank::Blank;
    Task load() override {
      Folder("/nonexistent").read(u"x.dat");
      co_return;
    }
  };
  const Blank& first = push();
  desktop().push(std::make_unique<Broken>(desktop()));
  settle();
  EXPECT_TRUE(sees(u"« x.dat » est introuvable"));
  click(u"OK");
  EXPECT_EQ(desktop().top(), &first);
}

struct Page : Blank {
  using Blank::Blank;
  TextBox box{*this, {.at = {120, 120, 3000, 400}}, {.maxLength = 8}};
  ListBox list{*this, {.at = {120, 720, 3000, 1000}}};
  Button ok{*this, {.at = {120, 2000, 1500, 500}, .text = u"ok"}, Button::Role::Default};
  Label label{*this, {.at = {4000, 120, 1200, 240}, .font = courier(9.75)}};
  TextBox sheet{*this,
                {.at = {4000, 720, 4000, 1500}, .font = courier(9.75)},
                {.multiLine = true, .scrollBar = true}};
  PictureBox picture{*this,
                     {.at = {4000, 2400, 3000, 1500}, .font = timesBold(24), .back = kYellow}};
};

TEST_F(Forms, TypedComposedAndPastedCharactersEachReachTheHandlerOnce) {
  Page& page = push<Page>();
  Text heard;
  page.box.filter = [](char16_t key) { return key == u'-' ? u'\0' : key; };
  page.box.onKey = [&](char16_t key) {
    heard += key;
    page.box.type(key);
  };
  type(u"aê-7ïz\b");
  typeWithAlt('x');
  paste(u"b-cdefg");
  EXPECT_EQ(heard, u"aê7ïz\bbcdefg");
  EXPECT_EQ(page.box.text(), u"aê7ïbcde");

  click(page.sheet);
  type(u"un\rdeux\b");
  EXPECT_EQ(page.sheet.text(), u"un\r\ndeu");
}

TEST_F(Forms, AListChoosesOnlyARow) {
  Page& page = push<Page>();
  std::vector<int> chosen;
  page.list.setRows({u"a", u"b", u"c", u"d", u"e", u"f", u"g"});
  page.list.onChoose = [&](int row) { chosen.push_back(row); };
  press(Key::Tab);
  type(u"c\r");
  press(Key::Down);
  press(Key::Down);
  press(Key::Enter);
  doubleClick(u"g");
  page.list.setRows({u"a"});
  doubleClick(Point{500, 1500});
  EXPECT_EQ(chosen, (std::vector{1, 6}));
}

struct Shelves : Blank {
  using Blank::Blank;
  // Each list is as high as seven of its rows, and the one with a border its border higher.
  ListBox plain{
      *this, {.at = {120, 120, 9000, 7 * 240}, .border = false}, {.columns = 3, .rowHeight = 240}};
  ListBox framed{*this, {.at = {120, 2400, 9000, 1}}, {.columns = 2, .rowHeight = 305}};
};

TEST_F(Forms, EachColumnOfAListHoldsAsManyRowsAsItsHeightDoes) {
  Shelves& shelves = push<Shelves>();
  shelves.framed.resize({9000, shelves.framed.heightFor(7)});
  std::vector<Text> rows;
  for (char16_t letter = u'a'; letter <= u'j'; ++letter) rows.push_back(Text(3, letter));
  for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}, {3840, 2160}}) {
    showOnScreenOf(width, height);
    for (ListBox* list : {&shelves.plain, &shelves.framed}) {
      list->setRows(rows);
      settle();
      const auto* widget = static_cast<const QListWidget*>(list->peer().widget());
      const int firstColumn = widget->visualItemRect(widget->item(0)).left();
      for (int row = 0; row < widget->count(); ++row) {
        EXPECT_EQ(widget->visualItemRect(widget->item(row)).left() == firstColumn, row < 7)
            << "row " << row << " of the list " << (list == &shelves.plain ? "without" : "with")
            << " a border, at " << width << " x " << height;
      }
    }
  }
}

// Each of these steps changes what a control shows, and the driver compares every screen with the
// same screen painted afresh, so a control left unpainted fails the step.
TEST_F(Forms, EveryChangeShowsAtOnce) {
  Page& page = push<Page>();
  page.list.setRows({u"un", u"deux", u"trois", u"quatre"});
  int round = 0;
  page.list.onChoose = [&](int) {
    ++round;
    page.list.setRows({u"cinq" + Text(round, u'!'), u"six", u"sept" + Text(round, u'!'), u"huit"});
  };
  for (const TextView row : {u"deux", u"six", u"six"}) {
    doubleClick(row);
    waits(1s);
  }
  EXPECT_TRUE(sees(u"sept!!!"));
}

TEST_F(Forms, TheSecondHalfOfADoubleClickDoesNotReachTheNextScreen) {
  Page& first = push<Page>();
  int pressed = 0;
  first.ok.onClick = [&] {
    auto second = std::make_unique<Page>(desktop());
    second->ok.onClick = [&] { ++pressed; };
    first.open(std::move(second));
  };
  doubleClick(u"ok");
  EXPECT_EQ(pressed, 0);
  click(u"ok");
  press(Key::Enter);
  EXPECT_EQ(pressed, 2);

  constexpr Point kCloseBox{9500, -150};
  doubleClick(kCloseBox);
  EXPECT_EQ(desktop().top(), &first);
}

TEST_F(Forms, AnEnterTypedAheadOfANewScreenDoesNotActOnIt) {
  Page& first = push<Page>();
  Frame panel{first, {.at = {120, 3000, 3000, 1500}, .visible = false}};
  Button more{panel, {.at = {120, 300, 1500, 500}, .text = u"encore"}, Button::Role::Default};
  int pressed = 0, again = 0;
  more.onClick = [&] { ++again; };
  first.ok.onClick = [&] {
    ++pressed;
    auto second = std::make_unique<Page>(desktop());
    second->ok.onClick = [&] { ++pressed; };
    first.open(std::move(second));
  };
  // Twice within 150 ms: the second press is dropped, wherever it would land...
  for (const Duration gap : {50ms, 150ms}) {
    pressAhead(Key::Enter, 1s);
    pressAhead(Key::Enter, gap);
    EXPECT_EQ(pressed, 1);
    pressAhead(Key::Escape, gap);
    EXPECT_EQ(caption(), u"blank");
    // ...but what is typed after the screen shows is taken at once.
    type(u"a");
    EXPECT_EQ(dynamic_cast<Page&>(*desktop().top()).box.text(), u"a");
    pressAhead(Key::Enter, 50ms);
    EXPECT_EQ(pressed, 2);
    pressed = 0;
    desktop().top()->unload();
    settle();
  }
  pressAhead(Key::Enter, 1s);
  pressAhead(Key::Enter, 400ms);
  EXPECT_EQ(pressed, 2);
  desktop().top()->unload();
  settle();

  // A frame that a key brings up is new too; a key of another kind shows that it has been seen.
  first.ok.onClick = [&] {
    panel.show();
    more.setFocus();
  };
  pressAhead(Key::Enter, 1s);
  pressAhead(Key::Enter, 100ms);
  EXPECT_EQ(again, 0);
  type(u"a");
  pressAhead(Key::Enter, 50ms);
  EXPECT_EQ(again, 1);
  // Where nothing new appears, a key counts as often as it is pressed.
  pressAhead(Key::Enter, 50ms);
  EXPECT_EQ(again, 2);
}

// A screen is new when a press shows anything on it, whatever changes; not when the clock or an
// animation does. Enter pressed 80 ms after it is dropped, 450 ms after it is taken.
TEST_F(Forms, WhateverAPressShowsIsNewToTheChild) {
  struct Case {
    const char* what;
    std::function<void(Page&)> change;
    bool isNew;
  };
  const Case cases[] = {
      {"a caption", [](Page& page) { page.label.setText(u"suite"); }, true},
      {"a picture",
       [](Page& page) {
         page.picture.print({120, 120}, u"vu");
       },
       true},
      {"a box emptied and moved",
       [](Page& page) {
         page.box.clear();
         page.box.moveTo({120, 200});
       },
       true},
      {"the rows of a list",
       [](Page& page) {
         page.list.setRows({u"a", u"b"});
       },
       true},
      {"nothing", [](Page&) {}, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    restart();
    Page& page = push<Page>();
    page.box.setText(u"12");
    page.list.setRows({u"x"});
    int pressed = 0;
    page.ok.onClick = [&] {
      ++pressed;
      each.change(page);
    };
    pressAhead(Key::Enter, 1s);
    pressAhead(Key::Enter, 80ms);
    EXPECT_EQ(pressed, each.isNew ? 1 : 2);
    pressAhead(Key::Enter, 450ms);
    EXPECT_EQ(pressed, each.isNew ? 2 : 3);
  }

  // What a clock changes is no new screen: timed play loses no key.
  Page& page = push<Page>();
  int pressed = 0, ticks = 0;
  page.ok.onClick = [&] { ++pressed; };
  Timer clock(page, 30ms);
  clock.onTick = [&] {
    page.label.setText(Text(++ticks % 10, u'x'));
    page.picture.print({120, 120}, u"x");
  };
  clock.start();
  waits(1s);
  for (int i = 0; i < 5; ++i) pressAhead(Key::Enter, 80ms);
  EXPECT_EQ(pressed, 5);
}

// A key waits in the queue while the program is busy: it is timed by when it was pressed.
TEST_F(Forms, AKeyIsTimedByWhenItWasPressed) {
  {
    Page& page = push<Page>();
    Frame panel{page, {.at = {120, 3000, 3000, 1500}, .visible = false}};
    Button more{panel, {.at = {120, 300, 1500, 500}, .text = u"encore"}, Button::Role::Default};
    int again = 0;
    more.onClick = [&] { ++again; };
    page.ok.onClick = [&] {
      panel.show();
      more.setFocus();
    };
    waits(1s);
    const Duration first = machine.time;
    pressStamped(Key::Enter, first);
    machine.time += 600ms;
    pressStamped(Key::Enter, first + 100ms);
    EXPECT_EQ(again, 0);
    pressStamped(Key::Enter, first + 450ms);
    EXPECT_EQ(again, 1);
  }

  // A program just started treats its first screen as new.
  restart();
  Page& started = push<Page>();
  int pressed = 0;
  started.ok.onClick = [&] { ++pressed; };
  pressAhead(Key::Enter, 100ms);
  EXPECT_EQ(pressed, 0);
  pressAhead(Key::Enter, 400ms);
  EXPECT_EQ(pressed, 1);
}

// The second half of a double click acts on nothing when the first half showed something new,
// even on the same control; a list that takes double clicks still chooses with them.
TEST_F(Forms, TheSecondHalfOfADoubleClickActsOnNothingNew) {
  struct Case {
    const char* what;
    std::function<void(Page&, int&)> first;
  };
  const Case cases[] = {
      {"a caption",
       [](Page& page, int& acted) {
         page.ok.onClick = [&] {
           ++acted;
           page.ok.setText(u"encore");
         };
       }},
      {"a picture",
       [](Page& page, int& acted) {
         page.ok.onClick = [&] {
           ++acted;
           page.picture.print({120, 120}, u"vu");
         };
       }},
      {"a form",
       [](Page& page, int& acted) {
         page.ok.onClick = [&] {
           ++acted;
           auto next = std::make_unique<Page>(page.desktop());
           next->ok.onClick = [&] { ++acted; };
           page.open(std::move(next));
         };
       }},
  };
  for (const Case& each : cases) {
    for (const Duration gap : {80ms, 400ms}) {
      SCOPED_TRACE(each.what + std::string(" ") + std::to_string(gap.count()));
      restart();
      Page& page = push<Page>();
      int acted = 0;
      each.first(page, acted);
      doubleClick(Point{120 + 750, 2000 + 250}, gap);
      EXPECT_EQ(acted, 1);
    }
  }

  for (const Duration gap : {80ms, 400ms}) {
    restart();
    Page& page = push<Page>();
    std::vector<int> selected, chosen;
    page.list.setRows({u"a", u"b", u"c"});
    page.list.onSelect = [&](int row) {
      selected.push_back(row);
      page.label.setText(page.list.row(row));
    };
    page.list.onChoose = [&](int row) { chosen.push_back(row); };
    doubleClick(u"b", gap);
    EXPECT_EQ(chosen, std::vector{1});
    // Refilled under the pointer, it is new.
    page.list.onSelect = [&](int row) {
      selected.push_back(row);
      page.list.setRows({u"d", u"e", u"f"});
    };
    waits(1s);
    doubleClick(u"c", gap);
    EXPECT_EQ(chosen, std::vector{1});
    EXPECT_EQ(selected, (std::vector{1, 2}));
  }

  // Two clicks further apart than a double click both act.
  Page& page = push<Page>();
  int acted = 0;
  page.ok.onClick = [&] {
    ++acted;
    page.ok.setText(Text(acted, u'!'));
  };
  click(page.ok);
  waits(600ms);
  click(page.ok);
  EXPECT_EQ(acted, 2);
}

// The second half of a double click that brought up a new screen acts on nothing: not even the
// focus, which an Enter would then press.
TEST_F(Forms, TheSecondHalfOfADoubleClickLeavesTheFocusOfTheNewScreenAlone) {
  struct Choice : Blank {
    explicit Choice(Desktop& desktop) : Blank(desktop) {}
    Button yes{*this, {.at = {120, 120, 1500, 500}, .text = u"yes"}};
    Button no{*this, {.at = {120, 2000, 1500, 500}, .text = u"no"}};
  };
  for (const Duration gap : {80ms, 400ms}) {
    SCOPED_TRACE(gap.count());
    restart();
    Page& opener = push<Page>();
    int yes = 0, no = 0;
    opener.ok.onClick = [&] {
      auto choice = std::make_unique<Choice>(desktop());
      choice->yes.onClick = [&] { ++yes; };
      choice->no.onClick = [&] { ++no; };
      opener.open(std::move(choice));
    };
    waits(1s);
    doubleClick(u"ok", gap);
    ASSERT_EQ(caption(), u"blank");
    EXPECT_EQ(focused()->text(), u"yes");
    press(Key::Enter);
    EXPECT_EQ(no, 0);
    EXPECT_EQ(yes, 1);
  }
}

// Alt+F4, as a key or as a window manager's request, and any other close from the desktop take the
// form's own way out, once however long they are held. Only the end of the session ends the
// program with work under way.
TEST_F(Forms, TheDesktopsCloseTakesAFormsWayOutAndNeverEndsTheProgramOnItsOwn) {
  struct Game : Blank {
    explicit Game(Desktop& desktop) : Blank(desktop) {
      setCloseBox(false);
      quit.onClick = [this]() -> Task {
        const bool yes = co_await confirm(u"Vraiment ?", u"ABANDON ?");
        if (yes) unload();
      };
      setWayOut(quit);
    }
    Button quit{*this, {.at = {120, 120, 1500, 500}, .text = u"abandon"}};
  };
  for (const bool byKey : {true, false}) {
    restart();
    const auto request = [&] { byKey ? pressAltF4() : closeFromDesktop(); };
    const auto leave = [&] {
      waits(1s);
      request();
    };
    Blank& first = push();
    Game& game = push<Game>();
    leave();
    EXPECT_EQ(caption(), u"ABANDON ?");
    // Held down or asked again, it is one request; and a reflex Enter does not answer a question
    // that the child has not read.
    pressAhead(Key::Enter, 100ms);
    request();
    EXPECT_EQ(caption(), u"ABANDON ?");
    // A message box is left by its Cancel button, and a Yes or No question not at all.
    leave();
    EXPECT_EQ(caption(), u"ABANDON ?");
    click(u"Non");
    run(game, [&] { return game.message(u"", u"info"); });
    leave();
    EXPECT_EQ(desktop().top(), &game);
    game.quit.hide();
    leave();
    EXPECT_EQ(desktop().top(), &game);
    game.quit.show();
    leave();
    click(u"Oui");
    EXPECT_EQ(desktop().top(), &first);

    // A form with a close box closes, as with the box, and the last one leaves the program.
    leave();
    EXPECT_TRUE(ended());
  }

  push();
  push<Game>();
  endSession();
  EXPECT_TRUE(ended());
}

TEST_F(Forms, AFormThatHoldsTheKeysIgnoresThem) {
  Page& page = push<Page>();
  int pressed = 0;
  page.ok.onClick = [&] { ++pressed; };
  page.holdKeys(true);
  click(page.box);
  type(u"aê\r");
  press(Key::Tab);
  EXPECT_EQ(page.box.text(), u"");
  EXPECT_EQ(pressed, 0);
  page.holdKeys(false);
  type(u"aê\r");
  EXPECT_EQ(page.box.text(), u"aê");
  EXPECT_EQ(pressed, 1);
}

TEST_F(Forms, TheDriverRefusesClippedTextAndCoveredOrCutOffControls) {
  Page& page = push<Page>();
  page.label.setText(u"0123456789");
  EXPECT_NO_THROW(settle());
  page.label.setText(u"01234567890");
  EXPECT_ANY_THROW(settle());
  page.label.setText({});
  page.label.place(page.ok.at());
  EXPECT_ANY_THROW(click(u"ok"));
  page.ok.moveTo({9000, 0});
  EXPECT_ANY_THROW(settle());
}

TEST_F(Forms, AMenuTellsWhetherItWasLeftWithoutAChoice) {
  struct Menus : Page {
    using Page::Page;
    Menu first{*this, u"&Premier"};
    Menu one{first, u"&Un"};
    Menu two{first, u"&Deux"};
    Menu second{*this, u"&Second"};
    Menu three{second, u"&Trois"};
  };
  Menus& page = push<Menus>();
  std::string trace;
  const auto hear = [&](Menu& menu, const std::string& name) {
    menu.onClick = [&trace, name] { trace += name + " "; };
    menu.onDismiss = [&trace, name] { trace += "left " + name + " "; };
  };
  hear(page.first, "first");
  hear(page.second, "second");
  hear(page.one, "one");
  hear(page.two, "two");

  openMenu(u"&Premier");
  press(Key::Escape);
  press(Key::Escape);
  openMenu(u"&Premier");
  click(Point{5000, 5000});
  openMenu(u"&Premier");
  press(Key::Down);
  press(Key::Enter);
  openMenu(u"&Premier");
  press(Key::Right);
  press(Key::Escape);
  press(Key::Escape);
  openMenu(u"&Premier");
  press(Key::Up);
  press(Key::Enter);
  chooseMenu(u"&Premier", u"&Un");
  EXPECT_EQ(trace,
            "first left first first left first first one first left first second left second "
            "first two first one ");
}

TEST_F(Forms, ALineNeverBreaksAtANoBreakSpace) {
  constexpr Font font = sansBold(11.25);
  const int width = textWidth(u"45 -", font);
  EXPECT_EQ(textWidth(u"45\u00A0-\u00A012", font), textWidth(u"45 - 12", font));
  EXPECT_EQ(textHeight(u"45 - 12", font, width), 2 * lineHeight(font));
  EXPECT_EQ(textHeight(u"45\u00A0-\u00A012", font, width), lineHeight(font));
  EXPECT_EQ(textHeight(u"ou 45\u00A0-\u00A012", font, width), 2 * lineHeight(font));
}

TEST_F(Forms, TheDriverRefusesLettersThatTouchAnEdgeThatShowsOrCrossAnother) {
  const Text sentence = u"Le chat dort sur le lit";
  const int width = textWidth(sentence, sansBold(12));
  const struct {
    Look look;
    bool accepted;
  } cases[] = {
      {{.at = {0, 0, width, 600}, .font = sansBold(12), .back = kCyan}, false},
      {{.at = {0, 0, width, 600}, .font = sansBold(12)}, true},
      {{.at = {0, 0, width + 240, 600},
        .font = sansBold(12),
        .back = kCyan,
        .align = Align::Centre},
       true},
      // Shrunk to fit within its padding.
      {{.at = {0, 0, width, 600}, .font = sansBold(12), .back = kCyan, .border = true}, true},
      {{.at = {0, 0, width + 240, 280},
        .text = u"Il joue.",
        .font = sansBold(12),
        .back = kCyan,
        .align = Align::Middle},
       false},
      // Boxes are laid over fixed-pitch text by counting its cells.
      {{.at = {0, 0, 480, 240}, .text = u"****", .font = courier(9.75), .back = kCyan}, true},
      // A j reaches left of where its line starts, and is moved into the box.
      {{.at = {0, 0, width, 600}, .text = u"jeu", .font = sansBold(12)}, true},
      // The tail of the j crosses the bottom.
      {{.at = {0, 0, width, 260}, .text = u"Il joue.", .font = sansBold(12)}, false},
  };
  Page& page = push<Page>();
  for (const auto& [look, accepted] : cases) {
    Look placed = look;
    placed.at = look.at.moved(120, 4000);
    if (placed.text.empty()) placed.text = sentence;
    const Label label{page, placed};
    if (accepted) {
      EXPECT_NO_THROW(settle()) << toUtf8(placed.text);
    } else {
      EXPECT_ANY_THROW(settle()) << toUtf8(placed.text);
    }
  }
}

// Large letters are copied from an earlier paint rather than drawn again: what a control then
// shows must be what drawing it gives, whatever changed in between and around it.
struct Poster : Blank {
  using Blank::Blank;
  Shape board{*this, {.at = {300, 1300, 6000, 900}, .fore = kGreen, .back = kGreen}};
  Label title{*this,
              {.at = {300, 200, 6000, 900},
               .text = u"Le loup et l'agneau",
               .font = timesBold(24),
               .fore = kBlue,
               .back = kYellow,
               .align = Align::Centre}};
  Label chalk{*this,
              {.at = {300, 1300, 6000, 900},
               .text = u"Il était une fois",
               .font = sans(24),
               .align = Align::Centre}};
  TextBox story{
      *this,
      {.at = {300, 2400, 6000, 2400}, .text = u"Un agneau se désaltérait", .font = sans(24)},
      {.multiLine = true}};
  ListBox list{*this, {.at = {300, 5000, 6000, 1400}, .font = sans(20)}};
  Frame cover{*this, {.at = {2000, 100, 1500, 6500}, .back = kRed, .visible = false}};
};

TEST_F(Forms, LettersCopiedFromAnEarlierPaintAreTheOnesThatDrawingGives) {
  Poster& poster = push<Poster>();
  poster.list.setRows({u"le loup", u"l'agneau", u"la rivière"});
  showOnScreenOf(3840, 2160);
  const auto same = [&](Here here = Here::current()) {
    for (const Control* control : std::initializer_list<const Control*>{
             &poster.title, &poster.chalk, &poster.story, &poster.list}) {
      checkPixelsExactly(*control, here);
    }
  };
  same();
  // Painted again in part, then whole.
  poster.cover.show();
  settle();
  poster.cover.hide();
  same();
  for (const Text& text : {Text(u"Le loup et le chien"), Text(u"Le loup et l'agneau")}) {
    poster.title.setText(text);
    poster.story.setText(text);
    poster.list.setRows({text, u"le loup"});
    settle();
    same();
  }
  poster.title.setColors(kRed, kWhite);
  poster.chalk.setFore(kBlue);
  poster.story.setColors(kBlue, kYellow);
  settle();
  same();
  // What lies under letters changes without them.
  poster.board.hide();
  settle();
  same();
  poster.story.setFocus();
  settle();
  type(u"x");
  same();
  click(u"le loup");
  same();
}

struct Panel : Blank {
  explicit Panel(Desktop& desktop) : Blank(desktop) {
    words.setRows({u"le loup", u"l'agneau", u"la rivière"});
  }
  Label under{*this, {.at = {300, 300, 6000, 6000}, .text = u"Dessous", .font = sans(24)}};
  Frame panel{*this, {.at = {200, 200, 6400, 6400}, .back = kLightGrey, .visible = false}};
  TextBox notes{panel,
                {.at = {100, 100, 6000, 3000},
                 .text = u"Le loup et l'agneau\r\nLa raison du plus fort est toujours la meilleure",
                 .font = sans(24),
                 .align = Align::Centre},
                {.locked = true, .multiLine = true}};
  ListBox words{panel, {.at = {100, 3300, 6000, 2900}, .font = sans(20)}};
};

// A hidden panel's text box and list are drawn ahead of their showing, when their form shows: what
// shows must be what drawing them gives, whatever changed while they were hidden.
TEST_F(Forms, APanelDrawnAheadShowsWhatDrawingItGives) {
  Panel& page = push<Panel>();
  const auto ready = [](const Control& control) {
    for (const QObject* child : control.peer().widget()->children()) {
      if (const auto* ahead = dynamic_cast<const DrawnAhead*>(child)) return ahead->ready();
    }
    return false;
  };
  const auto shows = [&](Here here = Here::current()) {
    page.panel.show();
    settle(here);
    checkPixelsExactly(page.notes, here);
    checkPixelsExactly(page.words, here);
    page.panel.hide();
    settle(here);
  };
  const auto showsFormAgain = [&] {
    push();
    clickCloseBox();
  };
  EXPECT_FALSE(ready(page.notes)) << "letters that the toolkit keeps are not drawn ahead";
  showOnScreenOf(3840, 2160);
  showsFormAgain();
  EXPECT_TRUE(ready(page.notes));
  EXPECT_TRUE(ready(page.words));
  shows();
  shows();

  // Changed while hidden, then shown before and after the form shows again.
  page.notes.setText(u"Un agneau se désaltérait\r\nDans le courant d'une onde pure");
  page.words.setRows({u"l'onde", u"le courant"});
  page.words.select(1);
  EXPECT_FALSE(ready(page.notes));
  EXPECT_FALSE(ready(page.words));
  shows();
  showsFormAgain();
  EXPECT_TRUE(ready(page.notes));
  EXPECT_TRUE(ready(page.words));
  shows();

  // A row selected while the list shows: the rows painted again are taken into its picture.
  page.panel.show();
  settle();
  page.words.select(0);
  settle();
  EXPECT_TRUE(ready(page.words));
  page.panel.hide();
  settle();
  shows();

  page.notes.setColors(kBlue, kYellow);
  page.words.setFore(kRed);
  shows();
  showsFormAgain();
  shows();
}

TEST_F(Forms, APictureSurvivesItsFileAndACutOneIsRefused) {
  Page& page = push<Page>();
  const TemporaryFolder folder;
  page.picture.print({0, 0}, u"Été");
  page.picture.image().save(folder, u"a.bmp");
  EXPECT_EQ(Picture::load(folder, u"A.BMP").size(), (Size{3000, 1500}));
  folder.writeBytes(u"a.bmp", folder.readBytes(u"a.bmp").substr(0, 500));
  EXPECT_THROW(Picture::load(folder, u"a.bmp"), FileError);
}

TEST_F(Forms, WithoutAPrinterEachDocumentGetsANewPdf) {
  const TemporaryFolder folder;
  const Document document{u"essai", courier(10), {{u"un"}, {u"deux"}}};
  printDocument(document, machine, folder);
  EXPECT_EQ(printDocument(document, machine, folder).outcome, Printout::Outcome::SavedAsPdf);
  EXPECT_EQ(folder.names(), (std::vector<Text>{u"essai-1.pdf", u"essai-2.pdf"}));
  EXPECT_TRUE(contains(folder.read(u"essai-2.pdf"), u"/Count 2"));
}

}  // namespace
}  // namespace platform
