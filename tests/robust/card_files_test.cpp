// SPDX-License-Identifier: GPL-3.0-or-later
// Card faces that are missing, broken or in another bitmap layout: the player
// sees the error box (or the face, when it can be read) and plays on.
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>

#include "bmp_variants.h"
#include "base/bsutils.h"
#include "shell/pictures/bitmap_reader.h"
#include "model/texts.h"
#include "texts_qt.h"
#include "dialog_watch.h"
#include "wait_for.h"
#include "window_game.h"

namespace fs = std::filesystem;

namespace {

// The player's first card is Id 7 (7.bmp), the computer's Id 2 (2.bmp): the
// player wins the duel, and both keep cards for the next one.
constexpr int PlayerFace = 7;

fs::path Face(int number) { return Beside("karty") / (std::to_string(number) + ".bmp"); }

// The box names the face's own path, each separator once.
std::string ErrorText(int number, std::string_view reason) {
  return (Q(CardLoadErrorText) + QString::fromStdString(Face(number).string()) + ": " + Q(reason)).toStdString();
}

struct TCardCase {
  const char* Name;
  std::function<void()> Break;
  std::vector<std::pair<int, std::string_view>> Errors;  // face and reason of each error box, in order
  friend void PrintTo(const TCardCase& c, std::ostream* out) { *out << c.Name; }
};

const TCardCase CardCases[] = {
    {"no karty folder", [] { fs::remove_all(Beside("karty")); },
     {{PlayerFace, FileMissingText}, {2, FileMissingText}}},
    {"one face missing", [] { fs::remove(Face(PlayerFace)); }, {{PlayerFace, FileMissingText}}},
    {"empty file", [] { WriteFile(Face(PlayerFace), ""); }, {{PlayerFace, NotABitmapText}}},
    {"truncated bitmap",
     [] {
       const std::string whole = ReadFile(Face(PlayerFace));
       WriteFile(Face(PlayerFace), whole.substr(0, whole.size() / 2));
     },
     {{PlayerFace, FileTruncatedText}}},
    {"text renamed to .bmp", [] { WriteFile(Face(PlayerFace), "Siedem kier\n"); },
     {{PlayerFace, NotABitmapText}}},
    {"header claims 40000 x 40000",
     [] { WriteFile(Face(PlayerFace), BmpBytes(TBmpLayout::Bits24, 4, 4, 40000, 40000)); },
     {{PlayerFace, PictureTooLargeText}}},
    {"a folder named 7.bmp",
     [] {
       fs::remove(Face(PlayerFace));
       fs::create_directory(Face(PlayerFace));
     },
     {{PlayerFace, IsAFolderText}}},
    {"a FIFO named 7.bmp",
     [] {
       fs::remove(Face(PlayerFace));
       ASSERT_EQ(mkfifo(Face(PlayerFace).c_str(), 0644), 0);
     },
     {{PlayerFace, NotARegularFileText}}},
    {"a link to a device",
     [] {
       fs::remove(Face(PlayerFace));
       fs::create_symlink("/dev/zero", Face(PlayerFace));
     },
     {{PlayerFace, NotARegularFileText}}},
    {"8-bit face without its palette",
     [] { WriteFile(Face(PlayerFace), BmpBytes(TBmpLayout::Bits8, 111, 152, 0, 0, false)); },
     {{PlayerFace, PaletteMissingText}}},
    {"1-bit face without its palette",
     [] { WriteFile(Face(PlayerFace), BmpBytes(TBmpLayout::Bits1, 111, 152, 0, 0, false)); },
     {{PlayerFace, PaletteMissingText}}},
};

class CardFileTest : public TWindowGameTest, public ::testing::WithParamInterface<TCardCase> {};

TEST_P(CardFileTest, ShowsTheErrorBoxAndPlayGoesOn) {
  const QRgb back = QImage(WOJNA_PICTURES_DIR "/card_back.bmp").pixel(55, 76);
  GetParam().Break();
  DealHands({PlayerFace, 20, 21}, {2, 15, 16});
  PlaceBoth();
  std::string expected, shown;
  for (const auto& [face, reason] : GetParam().Errors) expected += ErrorText(face, reason) + "\n";
  for (const QString& text : ErrorBoxes) shown += text.toStdString() + "\n";
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(PlayerSpotMiddle(), back) << "the card keeps its former picture";
  FightDuel();
  EXPECT_TRUE(Notices.isEmpty()) << Notices.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Broken, CardFileTest, ::testing::ValuesIn(CardCases),
                         [](const auto& test) { return TestName(test.param.Name); });

// The error box of the player's placement waits in an event loop like the
// hand checks' boxes: the ticks go on under it, and the computer's card comes.
TEST_F(TWindowGameTest, TheCardsMoveOnUnderTheErrorBoxOfAPlacement) {
  fs::remove(Face(PlayerFace));
  bool bannerUnderTheBox = false;
  AnswerDialogs([&](QMessageBox&) {
    bannerUnderTheBox = WaitFor([this] { return form1.Image12->isVisible(); });
    return QMessageBox::Ok;
  });
  DealHands({PlayerFace, 20}, {2, 15});
  QTest::mouseClick(form1.Image2, Qt::LeftButton);
  EXPECT_TRUE(bannerUnderTheBox) << "the timer slept while the box waited";
}

// Both faces fail in one placement: the player's box comes first and the
// computer's only after it is answered, never on top of it; the ticks go on
// under each. After a duel the player's glide lasts a single tick, so the
// computer's error comes at once.
class BothFacesFailTest : public TWindowGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BothFacesFailTest, ThePlayersBoxComesFirstAndTheTicksGoOnUnderEach) {
  const bool afterADuel = GetParam();
  DealHands({PlayerFace, 20, 21}, {2, 15, 16});
  if (afterADuel) {
    PlaceBoth();
    FightDuel();
  }
  fs::remove_all(Beside("karty"));
  int ticks = 0;
  QObject::connect(form1.Timer1, &QTimer::timeout, [&ticks] { ++ticks; });
  std::string shown;
  std::vector<bool> ticksUnder;
  AnswerDialogs([&](QMessageBox& box) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool alone = std::ranges::count_if(windows, [](QWidget* window) {
                         return qobject_cast<QMessageBox*>(window) && window->isVisible();
                       }) == 1;
    shown += box.text().toStdString() + (alone ? "\n" : " (over another box)\n");
    const int before = ticks;
    ticksUnder.push_back(WaitFor([&] { return ticks >= before + 3; }));
    return QMessageBox::Ok;
  });
  PlaceBoth();
  // A hand is played first card, then last: 21 and 16 come after the duel.
  const auto [player, computer] = afterADuel ? std::pair(21, 16) : std::pair(PlayerFace, 2);
  EXPECT_EQ(shown, ErrorText(player, FileMissingText) + "\n" + ErrorText(computer, FileMissingText) + "\n");
  EXPECT_EQ(ticksUnder, (std::vector<bool>{true, true})) << "the ticks stopped under a box";
}

INSTANTIATE_TEST_SUITE_P(Placements, BothFacesFailTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "AfterADuel" : "AfterADeal"; });

std::string LayoutName(TBmpLayout layout) {
  const char* names[] = {"Bits1", "Bits8", "Bits24", "Bits32", "Rle8"};
  return names[static_cast<int>(layout)];
}

// Every layout the bitmap format has for a face: read and shown as written.
class CardLayoutTest : public TWindowGameTest, public ::testing::WithParamInterface<TBmpLayout> {};

TEST_P(CardLayoutTest, IsShownOnTheTable) {
  WriteFile(Face(PlayerFace), BmpBytes(GetParam(), 111, 152));
  DealHands({PlayerFace, 20, 21}, {2, 15, 16});
  PlaceBoth();
  EXPECT_TRUE(ErrorBoxes.isEmpty()) << ErrorBoxes.join("\n").toStdString();
  EXPECT_EQ(PlayerSpotMiddle(), qRgb(FaceInk.R, FaceInk.G, FaceInk.B));
  FightDuel();
}

INSTANTIATE_TEST_SUITE_P(Layouts, CardLayoutTest,
                         ::testing::Values(TBmpLayout::Bits1, TBmpLayout::Bits8, TBmpLayout::Bits24,
                                           TBmpLayout::Bits32, TBmpLayout::Rle8),
                         [](const auto& test) { return LayoutName(test.param); });

// Run-length codes may stop before the last row; what they never reach is the
// first colour of the palette, not whatever the memory held before.
TEST(ReadBitmapTest, RunLengthCodesEndingEarlyLeaveTheRestInTheFirstColour) {
  std::string bytes = BmpBytes(TBmpLayout::Rle8, 111, 152);
  const std::size_t pixels = 14 + 40 + 8;
  // One whole row of ink, then the end of the picture; the size stays as stated.
  const std::string early("\x6f\x01\0\0\0\1", 6);
  bytes.replace(pixels, early.size(), early);
  const fs::path path = fs::temp_directory_path() / "wojna-early-rle.bmp";
  WriteFile(path, bytes);
  {
    QImage junk(111, 152, QImage::Format_Indexed8);  // leaves its bytes to the next picture of this size
    junk.fill(90);
  }
  const QImage image = ReadBitmap(QString::fromStdString(path.string()));
  fs::remove(path);
  EXPECT_EQ(image.pixelIndex(50, 151), 1) << "the bottom row is ink";
  for (int y : {0, 75, 150}) EXPECT_EQ(image.pixelIndex(50, y), 0) << "row " << y;
}

// What cannot be read for want of permission, named for what it is. Root
// reads every file whatever its mode, so as root the reading is tried in a
// child that has become nobody.
struct TPermissionCase {
  const char* Name;
  fs::perms Face;
  fs::perms Folder;
  std::string_view Reason;
  friend void PrintTo(const TPermissionCase& c, std::ostream* out) { *out << c.Name; }
};

class PermissionTest : public ::testing::TestWithParam<TPermissionCase> {};

TEST_P(PermissionTest, NamesTheReason) {
  const fs::path folder = fs::temp_directory_path() / "wojna-unreadable";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::all);
  const fs::path face = folder / "7.bmp";
  WriteFile(face, BmpBytes(TBmpLayout::Bits24, 111, 152));
  fs::permissions(face, GetParam().Face);
  fs::permissions(folder, GetParam().Folder);
  const auto read = [&face]() -> std::string {
    try {
      ReadBitmap(QString::fromStdString(face.string()));
      return "read";
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  };
  const std::string expected =
      (Q(CardLoadErrorText) + QString::fromStdString(face.string()) + ": " + Q(GetParam().Reason)).toStdString();
  if (geteuid() != 0) {
    EXPECT_EQ(read(), expected);
  } else {
    const pid_t child = fork();
    if (child == 0) {
      const bool nobody = setgid(65534) == 0 && setuid(65534) == 0;
      _exit(!nobody ? 2 : read() == expected ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "could not become nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "as nobody the face did not read as: " << expected;
  }
  fs::permissions(folder, fs::perms::all);
  fs::remove_all(folder);
}

const TPermissionCase PermissionCases[] = {
    {"face without read permission", fs::perms::none, fs::perms::all, FileUnreadableText},
    // Every face is there; the folder only hides them.
    {"folder without permissions", fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all,
     fs::perms::none, FolderUnreadableText},
};

INSTANTIATE_TEST_SUITE_P(Permissions, PermissionTest, ::testing::ValuesIn(PermissionCases),
                         [](const auto& test) { return TestName(test.param.Name); });

// QT_IMAGEIO_MAXALLOC=0 is Qt's way of saying "no limit": faces still read.
TEST(ReadBitmapTest, NoAllocationLimitMeansNone) {
  const int limit = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(0);
  const fs::path path = fs::temp_directory_path() / "wojna-no-limit.bmp";
  WriteFile(path, BmpBytes(TBmpLayout::Bits24, 111, 152));
  QImage image;
  EXPECT_NO_THROW(image = ReadBitmap(QString::fromStdString(path.string())));
  EXPECT_EQ(image.size(), QSize(111, 152));
  fs::remove(path);
  QImageReader::setAllocationLimit(limit);
}

}  // namespace
