// tools/check_layers.py on small trees of its own, built with this build's
// compiler, Qt include folders and Ninja: each way of reading across the
// layers fails it, whatever form the include takes, and the allowed ones pass.
// The trees are only preprocessed: that reads exactly the files a compile
// reads, in a fraction of the time.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Taken from __FILE__, the path the compiler was given for this source, so if that path is
// relative QFileInfo resolves it against the working directory at run time. check() finds
// tools/check_layers.py under this folder.
const QString source_root = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral(".."));

using SourceFiles = std::vector<std::pair<std::string, std::string>>;

// The tree every case starts from: a source and headers in each folder concerned.
const SourceFiles layered_files = {
    {"core/support/save_file.h", "#pragma once\n"},
    {"core/support/save_file.cpp", "#include \"save_file.h\"\n#include <QString>\n"},
    {"core/players/player_files.h", "#pragma once\n#include \"core/support/save_file.h\"\n"},
    {"core/game/level_rules.h", "#pragma once\n"},
    {"gui/common/program.h", "#pragma once\n#include <QtWidgets/QWidget>\n"},
    {"gui/words/unmark_commands.h", "#pragma once\n"},
    {"gui/help/help_screen.h", "#pragma once\n"},
};

// Turns a '|'-separated macro value into its items and drops empty pieces, so "a||b|" gives a and
// b.
QStringList split_list(const char* list)
{
    return QString::fromUtf8(list).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// Each path is relative to the folder, and its parent folders are made first. The loop stops at
// the first file that cannot be opened or written and returns false, leaving the files before it
// in place. Opening WriteOnly replaces an existing file, which lets a case's text override a base
// file of the same path. A text of "" writes 0 bytes, and that still counts as success.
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

// The outcome of one child process: its exit code and everything it printed.
struct ToolRun {
    // Stays -1 when the process did not start, ran past the time limit or crashed.
    int exit_code = -1;
    std::string output;
};

// Stderr is merged into stdout, so the output holds both streams in the order they were written.
// The process gets 120000 ms, that is two minutes. If it fails to start or times out, the result
// is -1 with a line naming the program and Qt's error text. If it crashes, the result is -1 but
// still carries what it printed.
ToolRun run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000))
        return {-1, program.toStdString() + " did not run: " + process.errorString().toStdString()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll().toStdString()};
}

// Every file under the folder whose name matches one of the filters, relative
// to the folder and sorted.
QStringList files_under(const QString& folder, const QStringList& filters)
{
    // Paths are made relative to the folder (for example core/support/save_file.h) and sorted, so
    // the build file lists sources in a stable order.
    QStringList found;
    for (QDirIterator it(folder, filters, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// A source tree and a Ninja build folder beside it. Core sources build into one
// library with Qt Core's include folders, the rest into another with Qt
// Widgets' too; generated sources (written into the build folder under
// generated/core/ or generated/ui/) into the library their folder names. As in
// the program's build, each header of the tree is also compiled alone, from
// header_compiles/<its path>.cpp in the build folder, with its library's flags.
class PlantedBuild {
public:
    // Both folders sit inside folder_, so they vanish with this object; QTemporaryDir removes its
    // folder on destruction.
    QString tree() const { return folder_.filePath(QStringLiteral("tree")); }
    QString build() const { return folder_.filePath(QStringLiteral("build")); }

    // Writes the base tree, then the case's files so they can override it, and then the generated
    // sources. The header stubs and build.ninja are made only after that, from the files present
    // at this moment. A file written after plant() returns therefore has no stub and no build
    // line. with_depfiles false leaves ninja recording no dependencies.
    bool plant(const SourceFiles& files, const SourceFiles& generated = {}, bool with_depfiles = true)
    {
        if (!write_files(tree(), layered_files) || !write_files(tree(), files)
            || !write_files(QDir(build()).filePath(QStringLiteral("generated")), generated)
            || !QDir().mkpath(build()))
            return false;
        // One stub per header found anywhere in the tree, case headers included. For example,
        // core/support/save_file.h becomes header_compiles/core/support/save_file.h.cpp holding
        // #include "core/support/save_file.h", which resolves through the -I of the tree.
        SourceFiles header_compiles;
        for (const QString& header : files_under(tree(), {QStringLiteral("*.h")}))
            header_compiles.push_back({header.toStdString() + ".cpp", "#include \"" + header.toStdString() + "\"\n"});
        if (!write_files(QDir(build()).filePath(QStringLiteral("header_compiles")), header_compiles))
            return false;
        QFile ninja_file(QDir(build()).filePath(QStringLiteral("build.ninja")));
        // Fails if build.ninja cannot be opened or nothing was written to it.
        return ninja_file.open(QIODevice::WriteOnly) && ninja_file.write(ninja_rules(with_depfiles)) > 0;
    }

    // Runs ninja with -C on the build folder. LAYER_CHECK_NINJA and the other LAYER_CHECK_ macros
    // must be defined when this file is compiled.
    ToolRun build_it() const { return run(QStringLiteral(LAYER_CHECK_NINJA), {QStringLiteral("-C"), build()}); }

    // By default the tool gets the Qt Core include folders joined with ';'. A caller can pass
    // other folders instead, as the test that refuses to run does with the tree itself.
    ToolRun check(const QString& qt_core_includes = split_list(LAYER_CHECK_QT_CORE_INCLUDES).join(QLatin1Char(';'))) const
    {
        return run(QStringLiteral(LAYER_CHECK_PYTHON),
                   {QDir(source_root).filePath(QStringLiteral("tools/check_layers.py")), tree(), build(),
                    QStringLiteral("--qt-core-includes"), qt_core_includes, QStringLiteral("--ninja"),
                    QStringLiteral(LAYER_CHECK_NINJA)});
    }

private:
    // As CMake writes them: once each, and none the compiler searches anyway.
    static QString include_flags(const QStringList& folders)
    {
        // A folder is skipped if the compiler already searches it or if it was seen before.
        // written records every folder, skipped or not. For example, with B among the compiler's
        // own folders, the list A, B, A yields only " -isystem A".
        const QStringList compilers_own = split_list(LAYER_CHECK_COMPILER_INCLUDES);
        QStringList written;
        QString flags;
        for (const QString& folder : folders) {
            if (!compilers_own.contains(folder) && !written.contains(folder))
                flags += QStringLiteral(" -isystem ") + folder;
            written << folder;
        }
        return flags;
    }

    QByteArray ninja_rules(bool with_depfiles) const
    {
        const QString core_flags = include_flags(split_list(LAYER_CHECK_QT_CORE_INCLUDES));
        // Widgets sources search the Qt Core folders first and then the Widgets folders;
        // include_flags drops any folder both lists share.
        const QString screen_flags =
            include_flags(split_list(LAYER_CHECK_QT_CORE_INCLUDES) + split_list(LAYER_CHECK_QT_WIDGETS_INCLUDES));
        // -E writes preprocessed text, not code, to the file named .o. -MD -MF writes the list of
        // files read to $out.d. -I of the tree lets an include like "gui/common/program.h" resolve
        // from any source. $qt holds each build line's -isystem flags.
        QString rules = QStringLiteral("rule preprocess\n  command = %1 -std=c++%2 -fPIC -I%3 $qt -MD -MF $out.d -E -o $out $in\n")
                            .arg(QStringLiteral(LAYER_CHECK_COMPILER), QStringLiteral(LAYER_CHECK_CXX_STANDARD), tree());
        // deps = gcc makes ninja read each $out.d into its own log. Without these lines no
        // dependency data is stored, which is the point of the BuiltWithoutDepfiles case.
        if (with_depfiles)
            rules += QStringLiteral("  deps = gcc\n  depfile = $out.d\n");
        // The archive step only touches its output; it ties the objects of each layer to core.a or
        // ui.a without combining them.
        rules += QStringLiteral("rule archive\n  command = touch $out\n");

        QStringList core_objects, screen_objects;
        // The object name is the prefix plus the source's path relative to top, with ".o" added.
        // Core flags go to any path starting with "core/". So generated/core/moc_board.cpp becomes
        // objects/generated/core/moc_board.cpp.o with core flags. Likewise
        // header_compiles/core/support/save_file.h.cpp gets core flags, and anything under ui/ or
        // gui/ gets the Widgets flags.
        const auto add_sources = [&](const QString& top, const QString& object_prefix) {
            const QStringList filters = {QStringLiteral("*.cpp"), QStringLiteral("*.cc"), QStringLiteral("*.cxx"),
                                         QStringLiteral("*.C")};
            for (const QString& source : files_under(top, filters)) {
                const bool core = source.startsWith(QLatin1String("core/"));
                const QString object = object_prefix + source + QStringLiteral(".o");
                rules += QStringLiteral("build %1: preprocess %2\n  qt =%3\n")
                             .arg(object, QDir(top).filePath(source), core ? core_flags : screen_flags);
                (core ? core_objects : screen_objects) << object;
            }
        };
        // Tree sources, generated sources and header stubs each get their own object prefix, so a
        // stub's object can never collide with a source's.
        add_sources(tree(), QStringLiteral("objects/"));
        add_sources(QDir(build()).filePath(QStringLiteral("generated")), QStringLiteral("objects/generated/"));
        add_sources(QDir(build()).filePath(QStringLiteral("header_compiles")), QStringLiteral("objects/headers/"));
        // Every core object, generated and header ones included, feeds core.a; all the rest feed
        // ui.a.
        rules += QStringLiteral("build core.a: archive %1\n").arg(core_objects.join(QLatin1Char(' ')));
        rules += QStringLiteral("build ui.a: archive %1\n").arg(screen_objects.join(QLatin1Char(' ')));
        return rules.toUtf8();
    }

    // Owns the temporary folder that holds tree/ and build/.
    QTemporaryDir folder_;
};

// True when one line of the report holds every part, in order.
bool has_line_with(const std::string& report, const std::vector<std::string>& parts)
{
    // Looks line by line. Each part is searched for after the end of the previous match, so the
    // parts must appear in order within one line. For example, {"reads /", "/QtWidgets/QWidget…"}
    // matches "x.cpp: reads /some/include/QtWidgets/QWidget…" whatever folder lies between.
    std::size_t line_start = 0;
    while (line_start < report.size()) {
        // The last line may have no '\n'; find then returns npos, and min clips it to the report's
        // end.
        const std::size_t line_end = std::min(report.find('\n', line_start), report.size());
        const std::string line = report.substr(line_start, line_end - line_start);
        std::size_t at = 0;
        bool all = true;
        for (const std::string& part : parts) {
            at = line.find(part, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            at += part.size();
        }
        if (all)
            return true;
        // Skips past the newline. An empty report never enters the loop and gives false.
        line_start = line_end + 1;
    }
    return false;
}

// One planted tree and what the tool should say about it.
struct LayerCase {
    std::string name;
    SourceFiles files;
    SourceFiles generated;           // written into the build folder under generated/
    std::vector<std::string> fault;  // the parts of a line of the report; empty: the tree passes
};

// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

class LayerCheck : public ::testing::TestWithParam<LayerCase> {};

// Plants the tree, builds it (the build must succeed), and then runs the tool. A passing tree
// needs exit 0 and a count of 0; a faulty one needs exit 1, the named line, and a count of exactly
// 1.
TEST_P(LayerCheck, JudgesWhatTheCompilerRead)
{
    const LayerCase& c = GetParam();
    PlantedBuild planted;
    ASSERT_TRUE(planted.plant(c.files, c.generated));
    const ToolRun built = planted.build_it();
    ASSERT_EQ(built.exit_code, 0) << built.output;

    const ToolRun check = planted.check();

    if (c.fault.empty()) {
        EXPECT_EQ(check.exit_code, 0) << check.output;
        EXPECT_TRUE(has_line_with(check.output, {"layer check: 0 fault(s)"})) << check.output;
    } else {
        EXPECT_EQ(check.exit_code, 1) << check.output;
        EXPECT_TRUE(has_line_with(check.output, c.fault)) << check.output;
        // One fault planted, one told: not every header it drags in, nor a
        // standard header taken for a foreign one.
        EXPECT_TRUE(has_line_with(check.output, {"layer check: 1 fault(s)"})) << check.output;
    }
}

// The report's suffix for a header found in a folder that is neither Qt Core's nor the compiler's.
const std::string not_core_or_standard = ", which is neither Qt Core nor the standard library";

// Only the preprocessor's own reading is judged, so an include hidden behind a macro, a line
// continuation or a leading comment still shows up under its real path. Where that path lies in an
// unknown system folder, the expected line is split into two parts around it.
INSTANTIATE_TEST_SUITE_P(
    ReadsAcrossTheLayers, LayerCheck,
    ::testing::Values(
        LayerCase{"CoreClimbsInQuotes",
                  {{"core/players/marks.cpp", "#include \"gui/common/program.h\"\n"}},
                  {},
                  {"core/players/marks.cpp: reads gui/common/program.h, from a folder that is not below core/players"}},
        LayerCase{"CoreClimbsInAngleBrackets",
                  {{"core/players/marks.cpp", "#include <gui/common/program.h>\n"}},
                  {},
                  {"core/players/marks.cpp: reads gui/common/program.h, from a folder that is not below core/players"}},
        LayerCase{"CoreClimbsByARelativePath",
                  {{"core/game/board.cpp", "#include \"../../gui/common/program.h\"\n"}},
                  {},
                  {"core/game/board.cpp: reads gui/common/program.h, from a folder that is not below core/game"}},
        LayerCase{"SiblingInQuotes",
                  {{"gui/help/help_screen.cpp", "#include \"gui/words/unmark_commands.h\"\n"}},
                  {},
                  {"gui/help/help_screen.cpp: reads gui/words/unmark_commands.h, from a folder that is not below "
                   "gui/help"}},
        LayerCase{"SiblingInAngleBracketsWithBlanks",
                  {{"gui/help/help_screen.cpp", "  #  include  <gui/words/unmark_commands.h>\n"}},
                  {},
                  {"gui/help/help_screen.cpp: reads gui/words/unmark_commands.h, from a folder that is not below "
                   "gui/help"}},
        LayerCase{"FolderOutsideTheLayers",
                  {{"core/words/marking.cpp", "#include <tests/support/fakes.h>\n"}, {"tests/support/fakes.h", ""}},
                  {},
                  {"core/words/marking.cpp: reads tests/support/fakes.h, outside the layered folders"}},
        LayerCase{"FolderWithoutAPlace",
                  {{"core/extras/notes.cpp", "\n"}},
                  {},
                  {"core/extras/notes.cpp: folder core/extras has no place"}},
        LayerCase{"BehindAMacro",
                  {{"core/game/board.cpp", "#define SCREEN_HEADER <QtWidgets/QWidget>\n#include SCREEN_HEADER\n"}},
                  {},
                  {"core/game/board.cpp: reads /", "/QtWidgets/QWidget" + not_core_or_standard}},
        LayerCase{"BehindALineContinuation",
                  {{"core/game/board.cpp", "#include \\\n    \"gui/common/program.h\"\n"}},
                  {},
                  {"core/game/board.cpp: reads gui/common/program.h, from a folder that is not below core/game"}},
        LayerCase{"BehindACommentOnItsLine",
                  {{"core/game/board.cpp", "/* the screens */ #include \"gui/common/program.h\"\n"}},
                  {},
                  {"core/game/board.cpp: reads gui/common/program.h, from a folder that is not below core/game"}},
        LayerCase{"CoreReadsWidgets",
                  {{"core/game/board.cpp", "#include <QtWidgets/QWidget>\n"}},
                  {},
                  {"core/game/board.cpp: reads /", "/QtWidgets/QWidget" + not_core_or_standard}},
        LayerCase{"CoreReadsThePrintSystem",
                  {{"core/game/board.cpp", "#include <cups/cups.h>\n"}},
                  {},
                  {"core/game/board.cpp: reads /", "/cups/cups.h" + not_core_or_standard}},
        LayerCase{"CoreReadsGoogleTest",
                  {{"core/game/board.cpp", "#include <gtest/gtest.h>\n"}},
                  {},
                  {"core/game/board.cpp: reads /", "/gtest/gtest.h" + not_core_or_standard}},
        LayerCase{"GeneratedSourceOfTheCore",
                  {},
                  {{"core/moc_board.cpp", "#include \"gui/common/program.h\"\n"}},
                  {"/generated/core/moc_board.cpp: reads gui/common/program.h, from a folder that is not below "
                   "core/game"}}),
    [](const auto& info) { return info.param.name; });

// A core source that reads gui/common through a file it includes, whatever that
// file's name ends in (or none), and core sources of less usual endings.
std::vector<LayerCase> odd_ending_cases()
{
    // Makes four cases. For ".inc", marks.cpp includes core/players/marks_table.inc, which reads
    // gui/common, and the fault line must name it "via core/players/marks_table.inc". The empty
    // ending does the same with a file called marks_table. The ".cc" and ".C" sources reach the
    // build through the filters in add_sources.
    std::vector<LayerCase> cases;
    const std::vector<std::pair<std::string, std::string>> included_endings = {
        {".inc", "ThroughAnIncFile"}, {"", "ThroughAFileWithNoEnding"}};
    for (const auto& [ending, name] : included_endings) {
        const std::string included = "core/players/marks_table" + ending;
        cases.push_back({name,
                         {{"core/players/marks.cpp", "#include \"marks_table" + ending + "\"\n"},
                          {included, "#include \"gui/common/program.h\"\n"}},
                         {},
                         {"core/players/marks.cpp: reads gui/common/program.h via " + included
                          + ", from a folder that is not below core/players"}});
    }
    const std::vector<std::pair<std::string, std::string>> source_endings = {{".cc", "Cc"}, {".C", "UpperC"}};
    for (const auto& [ending, name] : source_endings) {
        const std::string source = "core/game/rules" + ending;
        cases.push_back({"CoreSourceEndingIn" + name,
                         {{source, "#include \"gui/common/program.h\"\n"}},
                         {},
                         {source + ": reads gui/common/program.h, from a folder that is not below core/game"}});
    }
    return cases;
}

// ValuesIn takes the vector that odd_ending_cases builds when the suite is registered.
INSTANTIATE_TEST_SUITE_P(OddEndings, LayerCheck, ::testing::ValuesIn(odd_ending_cases()),
                         [](const auto& info) { return info.param.name; });

// A header that only a higher folder's sources read is judged by its own
// folder's rules all the same.
INSTANTIATE_TEST_SUITE_P(
    HeadersReadOnlyFromAbove, LayerCheck,
    ::testing::Values(
        LayerCase{"CoreHeaderClimbs",
                  {{"core/players/marks_view.h", "#pragma once\n#include \"gui/common/program.h\"\n"},
                   {"gui/help/help_screen.cpp", "#include \"core/players/marks_view.h\"\n"}},
                  {},
                  {"core/players/marks_view.h: reads gui/common/program.h, from a folder that is not below "
                   "core/players"}},
        LayerCase{"CoreHeaderReadsWidgets",
                  {{"core/game/board_view.h", "#pragma once\n#include <QtWidgets/QWidget>\n"},
                   {"gui/help/help_screen.cpp", "#include \"core/game/board_view.h\"\n"}},
                  {},
                  {"core/game/board_view.h: reads /", "/QtWidgets/QWidget" + not_core_or_standard}},
        LayerCase{"ScreensHeaderClimbs",
                  {{"gui/common/level_hint.h", "#pragma once\n#include \"gui/levels/level_screen.h\"\n"},
                   {"gui/levels/level_screen.h", "#pragma once\n"},
                   {"gui/levels/level_screen.cpp", "#include \"gui/common/level_hint.h\"\n"}},
                  {},
                  {"gui/common/level_hint.h: reads gui/levels/level_screen.h, from a folder that is not below "
                   "gui/common"}}),
    [](const auto& info) { return info.param.name; });

// A relative include such as "../support/save_file.h" from core/game resolves to core/support, a
// lower folder. Includes inside comments or #if 0 never reach the preprocessor, so no dependency
// records them.
INSTANTIATE_TEST_SUITE_P(
    AllowedReads, LayerCheck,
    ::testing::Values(
        LayerCase{"OwnFolderLowerFolderQtCoreAndTheStandardLibrary",
                  {{"core/game/level_rules.cpp",
                    "#include \"level_rules.h\"\n#include \"core/game/level_rules.h\"\n"
                    "#include <core/players/player_files.h>\n#include \"../support/save_file.h\"\n"
                    "#include <QString>\n#include <QtCore/QString>\n#include <qstring.h>\n"
                    "#include <vector>\n#include <thread>\n#include <cstdio>\n#include <unistd.h>\n"
                    "#include <sys/stat.h>\n"}},
                  {},
                  {}},
        LayerCase{"ScreensReadWidgetsThePrintSystemAndTheCoreBelowThem",
                  {{"gui/help/help_screen.cpp",
                    "#include <QWidget>\n#include <QtPrintSupport/QPrinter>\n#include <cups/cups.h>\n"
                    "#include <gui/common/program.h>\n#include \"core/game/level_rules.h\"\n"}},
                  {},
                  {}},
        LayerCase{"CoreHeaderOnlyTheScreensRead",
                  {{"core/game/board_view.h",
                    "#pragma once\n#include \"core/players/player_files.h\"\n#include <QString>\n#include <vector>\n"},
                   {"gui/help/help_screen.cpp", "#include \"core/game/board_view.h\"\n"}},
                  {},
                  {}},
        LayerCase{"IncludesTheCompilerNeverReads",
                  {{"core/game/board.cpp",
                    "// #include \"gui/common/program.h\"\n/*\n#include <QtWidgets/QWidget>\n*/\n"
                    "#if 0\n#include <cups/cups.h>\n#endif\n"}},
                  {},
                  {}},
        LayerCase{"GeneratedSourceOfTheScreens",
                  {{"gui/help/help_screen.cpp", "#include \"help_screen.h\"\n"}},
                  {{"ui/moc_help_screen.cpp", "#include \"gui/help/help_screen.h\"\n#include <QWidget>\n"}},
                  {}}),
    [](const auto& info) { return info.param.name; });

// The check fails, rather than passes, where it has nothing to judge by.
struct SetUpCase {
    // Names the case in gtest's output.
    std::string name;
    // Builds the broken setup; a false result fails the test before the tool runs.
    std::function<bool(PlantedBuild&)> prepare;  // false: the fixture failed
    // Text that one line of the tool's output must contain.
    std::string message;
};

void PrintTo(const SetUpCase& c, std::ostream* os) { *os << c.name; }

class LayerCheckSetUp : public ::testing::TestWithParam<SetUpCase> {};

// Exit code 2 marks a setup the tool cannot judge, kept apart from 1, which reports faults.
TEST_P(LayerCheckSetUp, FailsWithoutDependencyDataToTrust)
{
    PlantedBuild planted;
    ASSERT_TRUE(GetParam().prepare(planted));

    const ToolRun check = planted.check();

    EXPECT_EQ(check.exit_code, 2) << check.output;
    EXPECT_TRUE(has_line_with(check.output, {GetParam().message})) << check.output;
}

// NotABuildFolder has no build.ninja, so the tool's own run of ninja fails. NotBuiltYet has a
// build file but no ninja log, so no dependency data.
INSTANTIATE_TEST_SUITE_P(
    Builds, LayerCheckSetUp,
    ::testing::Values(
        SetUpCase{"NotABuildFolder",
                  [](PlantedBuild& p) { return write_files(p.tree(), layered_files) && QDir().mkpath(p.build()); },
                  "failed in"},
        SetUpCase{"NotBuiltYet", [](PlantedBuild& p) { return p.plant({}); },
                  "core/support/save_file.cpp: no dependency data"},
        SetUpCase{"BuiltWithoutDepfiles",
                  [](PlantedBuild& p) { return p.plant({}, {}, false) && p.build_it().exit_code == 0; },
                  "core/support/save_file.cpp: no dependency data"},
        SetUpCase{"HeaderChangedSinceTheBuild",
                  [](PlantedBuild& p) {
                      // The header exists only after plant() has run. The && chain ensures it is
                      // opened only after planting and building.
                      QFile header(QDir(p.tree()).filePath(QStringLiteral("core/support/save_file.h")));
                      // Setting the file time needs an open file, hence ReadWrite. Moving the time
                      // an hour ahead makes the header newer than every object built from it.
                      return p.plant({}) && p.build_it().exit_code == 0 && header.open(QIODevice::ReadWrite)
                             && header.setFileTime(QDateTime::currentDateTime().addSecs(3600),
                                                   QFileDevice::FileModificationTime);
                  },
                  "core/support/save_file.cpp: its object is older than core/support/save_file.h"},
        SetUpCase{"HeaderNotCompiledAlone",
                  [](PlantedBuild& p) {
                      // board_view.h is written after plant(), so it gets no stub in
                      // header_compiles and no line in build.ninja.
                      return p.plant({}) && write_files(p.tree(), {{"core/game/board_view.h", "#pragma once\n"}})
                             && p.build_it().exit_code == 0;
                  },
                  "core/game/board_view.h: not compiled on its own"},
        SetUpCase{"HeaderCompileThatDoesNotReadItsHeader",
                  [](PlantedBuild& p) {
                      // Overwrites the stub after plant(). build.ninja already names this file, so
                      // the build preprocesses it, but it no longer reads save_file.h.
                      return p.plant({})
                             && write_files(QDir(p.build()).filePath(QStringLiteral("header_compiles")),
                                            {{"core/support/save_file.h.cpp", "#include <QString>\n"}})
                             && p.build_it().exit_code == 0;
                  },
                  "core/support/save_file.h: its own object"}),
    [](const auto& info) { return info.param.name; });

// Without a Qt Core folder the check could tell no Qt Core header from any other.
TEST(LayerCheckQtFolders, RefusesToRunWithoutQtCoresFolders)
{
    // A full, successful build, so only the folder argument can make the tool refuse.
    PlantedBuild planted;
    ASSERT_TRUE(planted.plant({}) && planted.build_it().exit_code == 0);

    // Passes the tree as the Qt Core include folders; the tree holds no Qt Core headers.
    const ToolRun check = planted.check(planted.tree());

    // Any non-zero exit counts here, as long as the output names the missing Qt Core folder.
    EXPECT_NE(check.exit_code, 0);
    EXPECT_TRUE(has_line_with(check.output, {"no Qt Core header folder"})) << check.output;
}

}  // namespace
