// The program as the terminal runs it. QUORVANE_PROGRAM is the built program's path, from CMake.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

namespace {

// What one run left behind. The defaults stand for a run that never finished: an exit code of -1
// equals none of the statuses 0, 1 and 2 that the tests look for.
struct Ran {
  bool crashed = false;
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs the program with `arguments` and no display of any kind to open; its standard output goes
// to `outputFile` when one is named.
Ran RunProgram(const QStringList& arguments, const QString& outputFile = {}) {
  QProcess program;
  // With the output redirected, QProcess has nothing to read back, so `out` stays empty and only
  // `err` can be checked.
  if (!outputFile.isEmpty()) program.setStandardOutputFile(outputFile);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // An inherited display or platform choice would let a window open unnoticed on one machine and
  // not on another.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QUORVANE_PROGRAM), arguments);
  if (!program.waitForFinished(30000)) {
    // kill() only asks for the end, so the second wait lets the process go before its QProcess is
    // destroyed.
    program.kill();
    program.waitForFinished();
    ADD_FAILURE() << "still running: it opened a window, or waits for a display";
    return {};
  }
  // Qt gives the exit code a meaning only after a normal exit, which is why the tests look at
  // `crashed` as well.
  return {program.exitStatus() == QProcess::CrashExit, program.exitCode(),
          QString::fromUtf8(program.readAllStandardOutput()),
          QString::fromUtf8(program.readAllStandardError())};
}

TEST(ProgramOptions, VersionAndHelpAnswerOnStandardOutput) {
  const Ran version = RunProgram({"--version"});
  EXPECT_FALSE(version.crashed);
  EXPECT_EQ(version.exitCode, 0);
  // The newline belongs to the match: without it, a longer version that begins with the same
  // digits would pass too.
  EXPECT_TRUE(version.out.startsWith("quorvane " QUORVANE_VERSION "\n"))
      << version.out.toStdString();
  EXPECT_TRUE(version.out.contains("GNU GPL version 3 or later")) << version.out.toStdString();
  EXPECT_EQ(version.err, "");

  for (const char* help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    const Ran ran = RunProgram({QString::fromLatin1(help)});
    EXPECT_FALSE(ran.crashed);
    EXPECT_EQ(ran.exitCode, 0);
    EXPECT_TRUE(ran.out.startsWith("Usage: quorvane ")) << ran.out.toStdString();
    for (const char* said :
         {"--help", "--version", "-platform", "-display", "man quorvane", "FILE"})
      EXPECT_TRUE(ran.out.contains(QString::fromLatin1(said))) << said;
    EXPECT_EQ(ran.err, "");
  }
}

TEST(ProgramOptions, AMistakeIsOneLineAndTheUsageOnStandardErrorWithStatusTwo) {
  // The real help text is the expected tail of each error below, so the two can't drift apart.
  const Ran help = RunProgram({"--help"});
  // In the second row `offscreen` is the value of -platform and a.txt the one file, which leaves
  // b.txt over. The last row shows that a mistake after --help still wins over the help.
  const struct {
    QStringList arguments;
    const char* error;
  } mistakes[] = {
      {{"--frobnicate"}, "quorvane: unknown option '--frobnicate'"},
      {{"-platform", "offscreen", "a.txt", "b.txt"}, "quorvane: unexpected argument 'b.txt'"},
      {{"-display"}, "quorvane: option '-display' needs a value"},
      {{"-v", "extra"}, "quorvane: unexpected argument 'extra'"},
      {{"--help", "-platform"}, "quorvane: option '-platform' needs a value"},
  };
  for (const auto& mistake : mistakes) {
    SCOPED_TRACE(mistake.arguments.join(' ').toStdString());
    const Ran ran = RunProgram(mistake.arguments);
    EXPECT_FALSE(ran.crashed);
    EXPECT_EQ(ran.exitCode, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, QString::fromUtf8(mistake.error) + "\n" + help.out);
  }
}

TEST(ProgramOptions, AnAnswerThatCannotBeWrittenIsAnErrorNotASuccess) {
  // Writes to /dev/full fail with "no space left", which gives a write error without filling a
  // disk.
  if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full here";
  for (const char* asked : {"--help", "--version"}) {
    SCOPED_TRACE(asked);
    const Ran ran = RunProgram({QString::fromLatin1(asked)}, QStringLiteral("/dev/full"));
    EXPECT_FALSE(ran.crashed);
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_EQ(ran.err, "quorvane: write error: No space left on device\n");
  }
}

TEST(ProgramOptions, QtsOwnOptionsStillReachQt) {
  // The window opens on the platform the option names; a wrong one is Qt's to refuse.
  const Ran ran = RunProgram({"-platform", "no-such-platform"});
  // Qt may abort or exit with a status of its own. Status 2 is ruled out because it is the
  // program's answer to a usage mistake, and would mean the option never got to Qt.
  EXPECT_TRUE(ran.crashed || (ran.exitCode != 0 && ran.exitCode != 2)) << ran.exitCode;
  EXPECT_TRUE(ran.err.contains("no-such-platform")) << ran.err.toStdString();
}

}  // namespace
