/*
 * Drives the platform layer through its headless back end, and feeds SDL key, text and mouse
 * events straight to the translating functions. The plat_headless_ calls script keys, moves,
 * clicks and the close button, some with a delay; the program-side calls then read them while a
 * virtual clock runs in place of real time. Events come due as the program waits or polls, so the
 * order of scripting and reading matters. Tone output, command line arguments and the choice of
 * back end are checked as well. The script, clock and mouse are shared state, which is why tests
 * begin with a reset.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/tools.h"
#include "game/vars.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/sdl_keys.h"
#include "platform/tone.h"

namespace {

class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    plat_headless_reset();
    // Sets up the frame that mouse positions are held to: the tests below expect x up to 639 and y
    // up to 349.
    plat_initgraph(350);
  }
  static std::vector<int> codes(const std::vector<plat_core::Key>& ks) {
    std::vector<int> out;
    // The sign keeps an extended 72 (the up arrow) apart from a plain 72 ('H'). The leading 0 of
    // an extended key stays 0 either way.
    for (const auto& k : ks) out.push_back(k.ext ? -k.code : k.code);  // extended shown negative
    return out;
  }
};

TEST_F(Input, WindowKeysGiveThePcCodes) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    std::vector<int> want;  // extended codes negative
  };
  // A plain letter gives nothing here because it arrives through plat_sdl_text; giving it twice
  // would double the typing. The same goes for keypad 8 with Num Lock on, while with it off the
  // key is the up arrow. Ctrl with a letter gives its place in the alphabet, G = 7 and P = 16, but
  // Ctrl+A is expected to give nothing.
  const Case cases[] = {
      {SDLK_UP, 0, {0, -72}},         {SDLK_DOWN, 0, {0, -80}},      {SDLK_LEFT, 0, {0, -75}},
      {SDLK_RIGHT, 0, {0, -77}},      {SDLK_F1, 0, {0, -59}},        {SDLK_F2, 0, {0, -60}},
      {SDLK_F5, 0, {0, -63}},         {SDLK_F10, 0, {0, -68}},       {SDLK_DELETE, 0, {0, -83}},
      {SDLK_RETURN, 0, {13}},         {SDLK_KP_ENTER, 0, {13}},      {SDLK_BACKSPACE, 0, {8}},
      {SDLK_ESCAPE, 0, {27}},         {SDLK_TAB, 0, {9}},            {SDLK_g, KMOD_LCTRL, {7}},
      {SDLK_p, KMOD_RCTRL, {16}},     {SDLK_z, KMOD_LCTRL, {26}},    {SDLK_a, KMOD_LCTRL, {}},
      {SDLK_a, 0, {}},                {SDLK_KP_8, 0, {0, -72}},      {SDLK_KP_8, KMOD_NUM, {}},
      {SDLK_KP_PERIOD, 0, {0, -83}},  {SDLK_LSHIFT, KMOD_LSHIFT, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(codes(plat_sdl_keydown(c.sym, c.mod)), c.want) << SDL_GetKeyName(c.sym);
  EXPECT_EQ(codes(plat_sdl_text("aZ 1;")), (std::vector<int>{'a', 'Z', ' ', '1', ';'}));
  EXPECT_EQ(codes(plat_sdl_text("\xC3\xA9x\x01")), (std::vector<int>{'x'}));  // non-ASCII and controls dropped
}

TEST_F(Input, ExtendedKeysArriveAsZeroThenScanCodeWithTheirFlag) {
  plat_headless_extkey(PLAT_KEY_LEFT);
  // 'K' is character 75, the same number as the scan code of the left arrow, so the flag alone
  // tells the two apart.
  plat_headless_key('K');
  EXPECT_TRUE(plat_keypressed());
  EXPECT_EQ(plat_readkey(), 0);
  EXPECT_TRUE(plat_lastkey_extended());
  EXPECT_EQ(plat_readkey(), 75);
  // The flag describes the key last read and stays set for both halves of an extended key.
  EXPECT_TRUE(plat_lastkey_extended());
  EXPECT_EQ(plat_readkey(), 'K');
  EXPECT_FALSE(plat_lastkey_extended());
  EXPECT_FALSE(plat_keypressed());
}

TEST_F(Input, TypeAheadKeepsItsOrderAndReadingWaitsInVirtualTime) {
  plat_headless_text("abc");
  plat_headless_key(13, 5000);
  EXPECT_EQ(plat_readkey(), 'a');
  EXPECT_EQ(plat_readkey(), 'b');
  EXPECT_EQ(plat_readkey(), 'c');
  EXPECT_EQ(plat_readkey(), 13);  // waits 5 s of virtual time, no real time
  EXPECT_GE(plat_headless_millis(), 5000);
}

TEST_F(Input, MouseIsReadLive) {
  // Pressed after 10 ms and held for 30, so the release comes no earlier than 40 ms. The loops
  // below do not idle: polling itself has to bring the events due, and the bound of 1000 ms stops
  // the test if they never come.
  plat_headless_click(100, 50, 10, 30);
  int x = 0, y = 0;
  while (!(plat_mouse_buttons() & 1)) ASSERT_LT(plat_headless_millis(), 1000);
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  while (plat_mouse_buttons() & 1) ASSERT_LT(plat_headless_millis(), 1000);
  EXPECT_GE(plat_headless_millis(), 40);
  plat_headless_buttons(2);
  EXPECT_EQ(plat_mouse_buttons(), 2);  // the right button is bit 1
}

TEST_F(Input, AShortClickIsSeenByOneRead) {
  // Press and release are both in before the first read. The press is still reported once, or a
  // program that polls slowly would miss the click.
  plat_headless_buttons(1);
  plat_headless_buttons(0);
  EXPECT_EQ(plat_mouse_buttons(), 1);
  EXPECT_EQ(plat_mouse_buttons(), 0);
  // Pressed again before any read: it stays down.
  plat_headless_buttons(1);
  plat_headless_buttons(0);
  plat_headless_buttons(1);
  // The release in between must not be reported late: the button is down now, so the second read
  // still gives 1.
  EXPECT_EQ(plat_mouse_buttons(), 1);
  EXPECT_EQ(plat_mouse_buttons(), 1);
}

TEST_F(Input, SetPosHoldsAtOnceUntilThePointerMoves) {
  plat_headless_move(10, 10);
  int x = 0, y = 0;
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 10);
  plat_mouse_setpos(618, 285);
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 618);
  EXPECT_EQ(y, 285);
  // Due 5 ms from now; the ten idle calls below let 10 ms pass.
  plat_headless_move(20, 30, 5);
  for (int i = 0; i < 10; ++i) plat_idle();
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 30);
}

// The button-up of a click that came before the program set the pointer does
// not put the pointer back where the click was.
TEST_F(Input, AButtonEventDoesNotUndoASetPosition) {
  int x = 0, y = 0;
  // Headless: the press, the program's position, the release.
  plat_headless_click(40, 50, 0, 10);
  while (!(plat_mouse_buttons() & 1)) ASSERT_LT(plat_headless_millis(), 100);
  // Set while the button is down, so the release that follows still belongs to the click at 40,
  // 50.
  plat_mouse_setpos(560, 310);
  while (plat_mouse_buttons() & 1) ASSERT_LT(plat_headless_millis(), 100);
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 560);
  EXPECT_EQ(y, 310);

  // The window's events, at twice the size with a border of 10.
  plat_headless_reset();
  // A window position loses the border and is then halved: (90 - 10) / 2 = 40 and (110 - 10) / 2 =
  // 50.
  const PlatSdlLayout l{2, 10, 10, 640, 350};
  // Passed to each call below, so it must outlive a single event: whether a button event moves the
  // pointer depends on the events before it.
  PlatSdlMouse m;
  SDL_Event ev{};
  auto mouse = [&](Uint32 type, int wx, int wy) {
    ev = SDL_Event{};
    ev.type = type;
    if (type == SDL_MOUSEMOTION) {
      ev.motion.x = wx;
      ev.motion.y = wy;
    } else {
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.x = wx;
      ev.button.y = wy;
    }
    plat_sdl_mouse(ev, l, m);
  };
  mouse(SDL_MOUSEMOTION, 90, 110);
  mouse(SDL_MOUSEBUTTONDOWN, 90, 110);
  EXPECT_EQ(plat_mouse_buttons(), 1);
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 50);
  plat_mouse_setpos(560, 310);
  // The same window position as the last event, so the pointer has not really moved and the
  // program's position stands.
  mouse(SDL_MOUSEBUTTONUP, 90, 110);
  EXPECT_EQ(plat_mouse_buttons(), 0);
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 560);
  EXPECT_EQ(y, 310);
  // A real move, and a click elsewhere without one before it, do move it.
  mouse(SDL_MOUSEMOTION, 30, 30);
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 10);
  plat_mouse_setpos(560, 310);
  // Window position 50, 70 is 20, 30 in the frame. It differs from the last event's 30, 30, so the
  // click moves the pointer although no motion came first.
  mouse(SDL_MOUSEBUTTONDOWN, 50, 70);
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 30);
}

// A press is kept, with its place, until a dialog takes it.
TEST_F(Input, APressIsKeptUntilTaken) {
  int x = 0, y = 0;
  EXPECT_FALSE(plat_mouse_take_press(x, y));
  plat_headless_click(100, 60, 0, 0);
  // Moves the pointer away after the click, to show that the press keeps its own position, not the
  // current one.
  plat_headless_move(200, 90, 1);
  for (int i = 0; i < 5; ++i) plat_idle();
  ASSERT_TRUE(plat_mouse_take_press(x, y));
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 60);
  // Taking a press uses it up, so one click cannot answer two dialogs.
  EXPECT_FALSE(plat_mouse_take_press(x, y));
}

TEST_F(Input, TheReportedPositionStaysInTheBox) {
  // Left, top, right and bottom, with the edges included. A pointer at 10, 340 is reported as 556,
  // 314: x is raised to the left edge and y lowered to the bottom one.
  plat_mouse_setbox(556, 12, 628, 314);
  int x = 0, y = 0;
  struct Case {
    int mx, my, x, y;
  };
  for (const Case c : {Case{10, 340, 556, 314}, Case{600, 100, 600, 100}, Case{639, 0, 628, 12},
                       Case{-50, 5000, 556, 314}}) {
    plat_headless_move(c.mx, c.my);
    plat_mouse_getpos(x, y);
    EXPECT_EQ(x, c.x) << c.mx << "," << c.my;
    EXPECT_EQ(y, c.y) << c.mx << "," << c.my;
  }
  // A position set by the program is held to the box as well.
  plat_mouse_setpos(0, 0);
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 556);
  EXPECT_EQ(y, 12);
  plat_mouse_setbox(1, 1, 639, 479);  // the whole window again
  // x = 0 lies left of the box's edge of 1, so these values must lift the limit instead of setting
  // a box that starts at 1.
  plat_headless_move(0, 349);
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 349);
  plat_headless_move(700, 500);  // and never outside the frame
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 349);
}

TEST_F(Input, ShowAndHideAreFlags) {
  EXPECT_FALSE(plat_mouse_shown());
  plat_mouse_show();
  EXPECT_TRUE(plat_mouse_shown());
  plat_mouse_hide();
  EXPECT_FALSE(plat_mouse_shown());
}

TEST_F(Input, TheVirtualClockMovesOnlyWhenTheProgramWaits) {
  // Times are compared with this start and not with zero. One idle call is one millisecond.
  const auto t0 = plat_millis();
  plat_idle();
  EXPECT_EQ(plat_millis(), t0 + 1);
  DELAY(700);  // a pause of the play takes no real time
  EXPECT_GE(plat_millis() - t0, 700);
  // The pause may overrun by up to 12 ms but must not fall short.
  EXPECT_LE(plat_millis() - t0, 712);
  EXPECT_EQ(plat_centis(), plat_millis() / 10);
}

TEST_F(Input, BeepIsASquareWaveOfEightHundredHertz) {
  plat_sound(800);
  EXPECT_EQ(plat_tone_hz(), 800);
  // 44000 / 800 = 55 samples a period, so 110 samples hold two periods. The sign changes near
  // samples 27, 55 and 82, which makes the three flips, and sample 30 lies in the first low half.
  std::vector<std::int16_t> s(110);
  plat_tone_fill(s.data(), int(s.size()), 44000);  // 55 samples a period
  int flips = 0;
  for (std::size_t i = 1; i < s.size(); ++i) flips += (s[i] > 0) != (s[i - 1] > 0);
  EXPECT_EQ(flips, 3);
  EXPECT_GT(s[0], 0);
  EXPECT_LT(s[30], 0);
  plat_nosound();
  plat_tone_fill(s.data(), int(s.size()), 44000);
  for (auto v : s) EXPECT_EQ(v, 0);
  // The beep has to switch its own tone off before it returns.
  BEEP();
  EXPECT_EQ(plat_tone_hz(), 0);
}

TEST_F(Input, CommandLineArguments) {
  char a0[] = "zelvora", a1[] = "4", a2[] = "hx";
  char* argv[] = {a0, a1, a2, nullptr};
  plat_set_args(3, argv);
  // The program name is not counted, arguments are numbered from 1, and a number past the end
  // gives an empty string.
  EXPECT_EQ(plat_argcount(), 2);
  EXPECT_EQ(plat_arg(1), "4");
  EXPECT_EQ(plat_arg(2), "hx");
  EXPECT_EQ(plat_arg(3), "");
}

// plat_run hands back this result, so 1 means the headless back end was running and 2 that it was
// not.
int report_headless(int, char**) { return plat_headless() ? 1 : 2; }

// The variable and a missing display choose the headless back end, without trying a window.
TEST_F(Input, HeadlessIsChosenByTheVariableAndWithoutADisplay) {
  struct Case {
    const char *headless, *display;
  };
  char a0[] = "zelvora";
  char* argv[] = {a0, nullptr};
  // Sets or clears a variable, giving back its old value.
  auto swap_env = [](const char* name, const char* value) {
    const char* old = std::getenv(name);
    std::optional<std::string> was;
    // Copied before the variable changes, since setenv may invalidate the pointer from getenv. The
    // empty optional keeps a variable that was unset apart from one that was set to nothing.
    if (old) was = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
    return was;
  };
  // Wayland stays cleared for the whole test; in a Wayland session it could otherwise count as a
  // display.
  const auto display = swap_env("DISPLAY", nullptr), wayland = swap_env("WAYLAND_DISPLAY", nullptr);
  const auto headless = swap_env("ZELVORA_HEADLESS", nullptr);
  // The first case has a display named, but the variable wins. The second has neither, and in the
  // third an empty DISPLAY counts as none.
  for (const Case c : {Case{"1", ":97"}, Case{nullptr, nullptr}, Case{"0", ""}}) {
    swap_env("ZELVORA_HEADLESS", c.headless);
    swap_env("DISPLAY", c.display);
    testing::internal::CaptureStderr();
    EXPECT_EQ(plat_run(1, argv, report_headless), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // no window was tried
  }
  // The environment belongs to the whole process, so later tests need the old values back.
  swap_env("DISPLAY", display ? display->c_str() : nullptr);
  swap_env("WAYLAND_DISPLAY", wayland ? wayland->c_str() : nullptr);
  swap_env("ZELVORA_HEADLESS", headless ? headless->c_str() : nullptr);
}

// Writes to stderr because that is the output a gtest exit test matches.
void exit_hook() {
  // The close button's 3 is queued before the hook runs.
  std::fprintf(stderr, "hook saw %d\n", plat_keypressed() ? plat_readkey() : -1);
  if (::chdir("/") == 0) std::fprintf(stderr, "back home\n");
}

TEST(InputDeathTest, TheCloseButtonGivesThreeAndEndsByTheExitHook) {
  plat_headless_reset();
  // Set before the child process starts, which inherits it, and cleared below in the parent for
  // the tests that follow.
  plat_set_exit_hook(exit_hook);
  // The loop has no end of its own, so the exit has to come from within plat_idle once the close
  // is due at 100 ms. The pattern also fixes the order: the key is read first, then the directory
  // changes.
  EXPECT_EXIT(
      {
        plat_headless_close(100);
        for (;;) plat_idle();
      },
      ::testing::ExitedWithCode(0), "hook saw 3\nback home");
  plat_set_exit_hook(nullptr);
}

TEST(InputDeathTest, ReadingAKeyNobodyScriptedStops) {
  plat_headless_reset();
  // With no key queued, waiting would never end in virtual time, so the read has to end the
  // process with this message.
  EXPECT_DEATH((void)plat_readkey(), "none is scripted");
}

}  // namespace
