// SPDX-License-Identifier: GPL-3.0-or-later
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

// Runs the generator as a child process and judges it by exit code and by the files it leaves in
// temporary folders. A timeout, a failed start and a crash all come back as -1, so a result of 0
// means that it ran to a normal, successful end.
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
  // Both scales go into the same two folders before anything is compared, since the file lists
  // must match the built folders as a whole.
  for (const char* scale : {"1", "2"}) ASSERT_EQ(RunMakePictures({scale, pictures, karty}), 0) << "scale " << scale;

  for (const auto& [made, built] : {std::pair{pictures, PicturesDir}, std::pair{karty, KartyDir}}) {
    const QDir builtDir(QString::fromStdString(built));
    const QStringList names = builtDir.entryList(QDir::Files);
    // Comparing whole name lists catches extra files as well as missing ones; the loop below
    // visits only the built names.
    EXPECT_EQ(QDir(made).entryList(QDir::Files), names);
    for (const QString& name : names) {
      EXPECT_EQ(Contents(QDir(made).filePath(name)), Contents(builtDir.filePath(name))) << name.toStdString();
    }
  }
}

TEST(MakePictures, FailsWhenCalledWrongly) {
  const QTemporaryDir scratch;
  const QString dir = scratch.path();
  for (const QStringList& arguments :
       {QStringList{}, QStringList{"1", "only-one"}, QStringList{dir, dir}, QStringList{"3", dir, dir}}) {
    EXPECT_NE(RunMakePictures(arguments), 0) << arguments.join(' ').toStdString();
  }
}

}  // namespace
