/*
 * Decides whether a name may be used both as a player name and as the stem of its marks file
 * "<name>.txt". file_stem_problem returns the first refusal text its checks find, or an empty
 * string; the marks and score code call it before touching a file, and check_new_player_name puts
 * the empty-name and roster checks in front of it, wrapping any refusal in a NameCheck with a
 * title and text.
 */
#include "core/players/player_name_rules.h"

#include "core/players/player_files.h"
#include "core/players/shared_state.h"
#include "core/support/working_files.h"

#include <QStringList>

namespace {

const QString name_error_title = QStringLiteral("Name Error");

// Characters that a file name may not hold on Linux or Windows.
const QString forbidden_characters = QStringLiteral("<>:\"/\\|?*");

// The program's own files in the working folder, which no marks file may replace.
const char* const own_files[] = {score_log_file_name, word_bank_file_name};

// File names that Windows keeps for devices, whatever their case or extension.
bool is_device_name(const QString& stem)
{
    // Built once, on the first call: the four classic device names, the two console names, and COM
    // and LPT each followed by a digit 0 to 9 or by superscript one, two or three.
    static const QStringList devices = [] {
        QStringList names{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
        for (const QString& port : {QStringLiteral("COM"), QStringLiteral("LPT")}) {
            for (int digit = 0; digit <= 9; ++digit)
                names << port + QString::number(digit);
            for (QChar superscript : {QChar(0x00B9), QChar(0x00B2), QChar(0x00B3)})
                names << port + superscript;
        }
        return names;
    }();
    // Windows reads "con.abc" or "nul " as the device too.
    QString base = stem.section(QLatin1Char('.'), 0, 0);
    // Example: "Nul .txt" gives "Nul " before the first dot, the trailing blank is chopped, and
    // "Nul" matches NUL case-insensitively.
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    return devices.contains(base, Qt::CaseInsensitive);
}

bool has_control_character(const QString& name)
{
    for (QChar c : name) {
        const auto category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return true;
    }
    // Broken UTF-16 (a lone surrogate) has no UTF-8 form to name a file with.
    return QString::fromUtf8(name.toUtf8()) != name;
}

bool only_dots_and_blanks(const QString& name)
{
    for (QChar c : name)
        if (c != QLatin1Char('.') && c != QLatin1Char(' '))
            return false;
    return true;
}

NameCheck refusal(const QString& title, const QString& text)
{
    NameCheck check;
    check.accepted = false;
    check.title = title;
    check.text = text;
    return check;
}

}  // namespace

QString file_stem_problem(const QString& name)
{
    for (QChar c : name)
        if (forbidden_characters.contains(c))
            return QStringLiteral(
                "Sorry, your name can't contain any of these characters:  < > : \" / \\ | ? *  "
                "Please enter your name without them.");
    if (has_control_character(name))
        return QStringLiteral(
            "Sorry, your name contains a character that can't be used in a name.  "
            "Please enter your name again.");
    if (only_dots_and_blanks(name))
        return QStringLiteral(
            "Sorry, a name can't be made of dots and blanks alone.  "
            "Please enter your first and last name.");
    // Example: a 251-byte name makes a 255-byte file name and passes, a 252-byte one is refused.
    // Bytes are counted in UTF-8, so names in non-Latin letters reach the limit with fewer
    // characters.
    if (name.toUtf8().size() + 4 > 255)  // the marks file "<name>.txt" within 255 bytes
        return QStringLiteral("Sorry, your name is too long.  Please enter a shorter name.");
    if (is_device_name(name))
        return QStringLiteral(
            "Sorry, that name is kept by the computer for its own use.  "
            "Please enter your first and last name.");
    const QString file_name = marks_file_name(name);
    // Compared without regard to case, so a name whose "<name>.txt" matches one of the program's
    // own files in any casing is refused.
    for (const char* own : own_files)
        if (file_name.compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
            return QStringLiteral(
                "Sorry, that name belongs to one of Quizzora's own files.  "
                "Please enter your first and last name.");
    return {};
}

NameCheck roster_name_refusal()
{
    return refusal(name_error_title,
                   QStringLiteral("Sorry, your first name is already being used by another "
                                  "player.  Please enter your first and last name."));
}

NameCheck check_new_player_name(const QString& name, const SharedState& state)
{
    if (name.isEmpty())
        return refusal(QStringLiteral("Name"), QStringLiteral("You must enter your name to play!"));
    // The roster is searched before file_stem_problem runs, so a clashing name is refused as taken
    // even if it is also a bad file name; "ann lee" clashes with "Ann Lee".
    for (int i = 0; i < state.player_count; ++i)
        if (name.compare(state.player_names[i], Qt::CaseInsensitive) == 0)
            return roster_name_refusal();
    const QString problem = file_stem_problem(name);
    if (!problem.isEmpty())
        return refusal(name_error_title, problem);
    return {};
}

QString first_name_of(const QString& name)
{
    // Everything before the first blank: a name without one comes back whole, and a name starting
    // with a blank gives an empty string.
    const int blank = name.indexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.left(blank);
}
