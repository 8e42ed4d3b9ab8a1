// A desktop entry's Exec line for one file: the words as the desktop splits and unquotes them,
// the field codes filled in, and the file an argument of its own whatever its name.
#include "platform/desktop/ExecLine.h"

#include <gtest/gtest.h>

TEST(ExecLine, FieldCodesQuotesAndTheFileAsOneArgument) {
  const QString file = "/tmp/my logo; $(touch x) 'a'.png";
  const QString url = "file:///tmp/my%20logo;%20$(touch%20x)%20'a'.png";
  const struct {
    const char* exec;
    const char* program;
    QStringList arguments;
  } cases[] = {
      {"gimp %f", "gimp", {file}},
      {"gimp %F", "gimp", {file}},
      {"writer --edit %U", "writer", {"--edit", url}},
      {"viewer %u --x", "viewer", {url, "--x"}},
      {"editor", "editor", {file}},  // no code: the file still goes, last
      {"app %i %c %k -n %f", "app", {"-n", file}},
      {"app --file=%f", "app", {"--file=" + file}},
      {"\"/opt/My App/run\" \"a  b\" 100%% %f", "/opt/My App/run", {"a  b", "100%", file}},
      {"app \"\\$HOME \\\"q\\\" \\\\\" ;rm -rf %f", "app", {"$HOME \"q\" \\", ";rm", "-rf", file}},
      {"  app\t%f  ", "app", {file}},
  };
  for (const auto& c : cases) {
    const TExecLine line = TExecLine::ForFile(c.exec, file);
    EXPECT_EQ(c.program, line.Program.toStdString()) << c.exec;
    EXPECT_EQ(c.arguments, line.Arguments) << c.exec << " gave " << line.Arguments.join('|').toStdString();
  }
  EXPECT_TRUE(TExecLine::ForFile("", file).Program.isEmpty());
  EXPECT_TRUE(TExecLine::ForFile("  ", file).Program.isEmpty());
}
