// tools/check_layers.py on small source trees: each way of including across
// the layers fails it, the allowed ones pass. The trees carry a Qt of their
// own, so the check must read Qt's folders from its arguments, as it does
// from the build, and not from this machine.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const QString source_root = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral(".."));

using SourceFiles = std::vector<std::pair<std::string, std::string>>;

// The headers the cases include, one in each folder concerned.
const SourceFiles layered_headers = {
    {"core/support/save_file.h", "#pragma once\n"},
    {"core/players/player_files.h", "#pragma once\n#include \"core/support/save_file.h\"\n"},
    {"core/game/level_rules.h", "#pragma once\n"},
    {"gui/common/program.h", "#pragma once\n#include <QWidget>\n"},
    {"gui/words/unmark_commands.h", "#pragma once\n"},
    {"gui/help/help_screen.h", "#pragma once\n"},
};

// A Qt of the tree's own: one header only this Qt Core has, and a Widgets module.
const SourceFiles qt_headers = {
    {"qt6/QtCore/QString", ""},
    {"qt6/QtCore/qstring.h", ""},
    {"qt6/QtCore/QOnlyInThisQtCore", ""},
    {"qt6/QtWidgets/QWidget", ""},
    {"qt6/QtWidgets/qwidget.h", ""},
};

struct LayerCase {
    std::string name;
    SourceFiles files;
    std::string fault;  // a line of the check's report; empty: the tree passes
};

void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

bool write_files(const QString& folder, const SourceFiles& files)
{
    for (const auto& [path, text] : files) {
        const QString file_path = QDir(folder).filePath(QString::fromStdString(path));
        QDir().mkpath(QFileInfo(file_path).absolutePath());
        QFile file(file_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.c_str()) < 0)
            return false;
    }
    return true;
}

struct CheckRun {
    int exit_code = -1;
    std::string report;
};

CheckRun run_check(const QString& tree, const QString& qt_core_includes)
{
    QProcess check;
    check.start(QStringLiteral("python3"), {QDir(source_root).filePath(QStringLiteral("tools/check_layers.py")),
                                            tree, QStringLiteral("--qt-core-includes"), qt_core_includes});
    EXPECT_TRUE(check.waitForStarted()) << "python3 could not be started";
    EXPECT_TRUE(check.waitForFinished(60000));
    return {check.exitCode(),
            (check.readAllStandardOutput() + check.readAllStandardError()).toStdString()};
}

class LayerCheck : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayerCheck, JudgesTheTree)
{
    const LayerCase& c = GetParam();
    QTemporaryDir folder;
    const QString tree = folder.filePath(QStringLiteral("tree"));
    ASSERT_TRUE(write_files(tree, layered_headers) && write_files(tree, c.files)
                && write_files(folder.path(), qt_headers));
    const QString qt = folder.filePath(QStringLiteral("qt6"));

    const CheckRun run = run_check(tree, qt + QStringLiteral("/QtCore;") + qt);

    if (c.fault.empty()) {
        EXPECT_EQ(run.exit_code, 0) << run.report;
    } else {
        EXPECT_EQ(run.exit_code, 1) << run.report;
        EXPECT_NE(run.report.find(c.fault), std::string::npos) << run.report;
    }
}

// A core file that climbs to gui/common, written in each of the C++ suffixes
// besides .h and .cpp.
std::vector<LayerCase> odd_suffix_cases()
{
    std::vector<LayerCase> cases;
    for (const std::string suffix : {"hh", "hpp", "hxx", "inl", "ipp", "tpp", "cc", "cxx", "C"}) {
        const std::string path = "core/game/rules." + suffix;
        cases.push_back({"CoreFileEndingIn_" + (suffix == "C" ? std::string("UpperC") : suffix),
                         {{path, "#include \"gui/common/program.h\"\n"}},
                         path + ": includes \"gui/common/program.h\" from a folder that is not below core/game"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    BadIncludes, LayerCheck,
    ::testing::Values(
        LayerCase{"CoreClimbsInQuotes",
                  {{"core/players/marks.cpp", "#include \"gui/common/program.h\"\n"}},
                  "core/players/marks.cpp: includes \"gui/common/program.h\" from a folder that is not below "
                  "core/players"},
        LayerCase{"CoreClimbsInAngleBrackets",
                  {{"core/players/marks.cpp", "#include <gui/common/program.h>\n"}},
                  "core/players/marks.cpp: includes <gui/common/program.h> from a folder that is not below "
                  "core/players"},
        LayerCase{"CoreClimbsByARelativePath",
                  {{"core/game/board.cpp", "#include \"../../gui/common/program.h\"\n"}},
                  "core/game/board.cpp: includes \"../../gui/common/program.h\" from a folder that is not "
                  "below core/game"},
        LayerCase{"SiblingInQuotes",
                  {{"gui/help/help_screen.cpp", "#include \"gui/words/unmark_commands.h\"\n"}},
                  "gui/help/help_screen.cpp: includes \"gui/words/unmark_commands.h\" from a folder that is not "
                  "below gui/help"},
        LayerCase{"SiblingInAngleBrackets",
                  {{"gui/help/help_screen.cpp", "  #  include  <gui/words/unmark_commands.h>\n"}},
                  "gui/help/help_screen.cpp: includes <gui/words/unmark_commands.h> from a folder that is not "
                  "below gui/help"},
        LayerCase{"FolderOutsideTheLayers",
                  {{"core/words/marking.cpp", "#include <tests/support/fakes.h>\n"},
                   {"tests/support/fakes.h", ""}},
                  "core/words/marking.cpp: includes <tests/support/fakes.h>, outside the layered folders"},
        LayerCase{"FolderWithoutAPlace",
                  {{"core/extras/notes.h", "#pragma once\n"}},
                  "core/extras/notes.h: folder core/extras has no place"},
        LayerCase{"CoreIncludesAWidgetsClass",
                  {{"core/game/board.h", "#include <QWidget>\n"}},
                  "core/game/board.h: core file includes <QWidget>, which is not Qt Core"},
        LayerCase{"CoreIncludesAWidgetsModulePath",
                  {{"core/game/board.h", "#include <QtWidgets/QWidget>\n"}},
                  "core/game/board.h: core file includes <QtWidgets/QWidget>, which is not Qt Core"},
        LayerCase{"CoreIncludesAWidgetsHeaderFile",
                  {{"core/game/board.h", "#include \"qwidget.h\"\n"}},
                  "core/game/board.h: core file includes \"qwidget.h\", which is not Qt Core"},
        LayerCase{"CoreIncludesAQtClassNoQtCoreHas",
                  {{"core/game/board.h", "#include <QPrinter>\n"}},
                  "core/game/board.h: core file includes <QPrinter>, which is not Qt Core"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(OddSuffixes, LayerCheck, ::testing::ValuesIn(odd_suffix_cases()),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    AllowedIncludes, LayerCheck,
    ::testing::Values(
        LayerCase{"OwnFolderLowerFolderQtCoreAndTheStandardLibrary",
                  {{"core/game/board.cpp",
                    "#include \"level_rules.h\"\n#include \"core/game/level_rules.h\"\n"
                    "#include <core/players/player_files.h>\n#include \"../support/save_file.h\"\n"
                    "#include <QString>\n#include <QtCore/QString>\n#include <qstring.h>\n"
                    "#include <QOnlyInThisQtCore>\n#include <vector>\n"}},
                  ""},
        LayerCase{"ScreensIncludeWidgetsAndTheCoreBelowThem",
                  {{"gui/help/help_screen.cpp",
                    "#include <QWidget>\n#include <gui/common/program.h>\n#include \"core/game/level_rules.h\"\n"}},
                  ""}),
    [](const auto& info) { return info.param.name; });

// Without a Qt Core folder the check could tell no Qt Core header from any other.
TEST(LayerCheckSetUp, RefusesToRunWithoutQtCoresFolders)
{
    QTemporaryDir folder;
    const QString tree = folder.filePath(QStringLiteral("tree"));
    ASSERT_TRUE(write_files(tree, layered_headers));

    const CheckRun run = run_check(tree, folder.filePath(QStringLiteral("no-qt-here")));

    EXPECT_NE(run.exit_code, 0);
    EXPECT_NE(run.report.find("no Qt Core header folder"), std::string::npos) << run.report;
}

}  // namespace
