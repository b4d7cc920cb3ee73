// The picture generator as the build runs it: same output every run (so
// builds are reproducible), and a clear failure when called wrongly.
#include "picture_files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int RunMakePictures(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(MAKE_PICTURES), arguments);
  if (!process.waitForFinished(120000)) return -1;
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(MakePictures, RerunReproducesTheBuiltFilesByteForByte) {
  const QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString pictures = scratch.filePath("pictures");
  const QString karty = scratch.filePath("karty");
  ASSERT_EQ(RunMakePictures({pictures, karty}), 0);

  const QDir builtPictures(QString::fromStdString(PicturesDir));
  const QDir builtKarty(QString::fromStdString(KartyDir));
  const QStringList names = builtPictures.entryList(QDir::Files);
  ASSERT_EQ(names.size(), 12);
  for (const QString& name : names) {
    EXPECT_EQ(Contents(QDir(pictures).filePath(name)), Contents(builtPictures.filePath(name))) << name.toStdString();
  }
  for (int number = 1; number <= 26; ++number) {
    const QString name = QStringLiteral("%1.bmp").arg(number);
    EXPECT_EQ(Contents(QDir(karty).filePath(name)), Contents(builtKarty.filePath(name))) << name.toStdString();
  }
}

TEST(MakePictures, FailsWithoutBothFolders) {
  for (const QStringList& arguments : {QStringList{}, QStringList{"only-one"}}) {
    EXPECT_NE(RunMakePictures(arguments), 0) << arguments.size() << " arguments";
  }
}

}  // namespace
