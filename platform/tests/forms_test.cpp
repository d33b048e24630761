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
