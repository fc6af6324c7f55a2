/*
 * Checks that one table of options drives both the help text and the reading of a command line.
 * Command() builds a small table whose setters write into a Request. HelpOf prints that table as a
 * whole, while HelpRow is tried alone for its column arithmetic. Refusal() sends arguments through
 * ReadCommandLine and turns a UsageError into text, so a data row needs only the arguments and the
 * expected message.
 */
#include "cli/common/OptionTable.h"

#include <QtTest>

#include <string>
#include <vector>

namespace {

// A command of three options: a file, a flag of the file's group and a count that needs the file.
struct Request {
    std::string file;
    bool all = false;
    // Holds the length of the value's text, not its number: "-3" gives 2 and "" gives 0. An empty
    // value is thus a way to give --count without breaking the rule on --all.
    int count = 0;
};

// A rule with a group is applied only when an option of that group was given, so an empty command
// line passes although its file is empty too.
constexpr unsigned kFileOnly = 1, kCounting = 2;

CommandOptions<Request> Command() {
    CommandOptions<Request> command;
    command.summary = "Usage: tool [OPTION]...\n";
    // --count has no help of its own and ends with true, so its name joins --repeat's row;
    // kHelpColumn is spelled out only because that last argument follows it.
    command.sections = {
        {"Files:",
         {
             {"--file", "FILE", "read FILE", 0, [](Request& r, std::string_view value) { r.file = value; }},
             {"--all", "", "every line of it,\nnot only the first", kFileOnly,
              [](Request& r, std::string_view) { r.all = true; }},
         }},
        {"",
         {
             {"--count", "N", "", kCounting, [](Request& r, std::string_view value) { r.count = int(value.size()); },
              kHelpColumn, true},
             {"--repeat", "N", "how many; the same", kCounting, [](Request&, std::string_view) {}},
         }},
    };
    command.epilogue = "Exit status: 0.\n";
    // Order matters, as the first broken rule gives the message. A group's text starts with a
    // space because the option given is named before it: "--all" + " needs --file FILE". The rule
    // of group 0 has no option to name, so its text is a whole message.
    command.rules = {
        {kFileOnly, [](const Request& r, const GivenOptions&) { return r.file.empty(); }, " needs --file FILE"},
        {0, [](const Request& r, const GivenOptions&) { return r.all && r.count > 0; }, "--all counts every line"},
        {kCounting, [](const Request& r, const GivenOptions&) { return r.file.empty(); }, " counts lines of --file"},
    };
    return command;
}

// The refusal of the arguments, or empty when they are taken.
QString Refusal(const QStringList& arguments) {
    std::vector<std::string> given;
    for (const QString& argument : arguments) given.push_back(argument.toStdString());
    // The rules read what the setters stored here; afterwards it is dropped, since only the
    // refusal is compared.
    Request request;
    try {
        ReadCommandLine(Command(), given, request);
        return {};
    } catch (const UsageError& error) {
        return QString::fromStdString(error.what());
    }
}

}  // namespace

class TestOptionTable : public QObject {
    Q_OBJECT

private slots:
    // Help begins at its column, two spaces after names that reach it, counted in characters; its
    // further lines start at the column too.
    void helpRowsAreLaidOutAtTheirColumn_data() {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("help");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("row");
        // Two spaces of indent and 9 characters of names make 11, so 12 spaces lead to column 23.
        QTest::newRow("short names") << "--fill MM"
                                     << "fill thickness" << 23 << "  --fill MM            fill thickness\n";
        // 2 + 20 = 22, which leaves room for a single space before column 23.
        QTest::newRow("names one short of the column") << "--sheet-trim FILL=MM"
                                                       << "cut" << 23 << "  --sheet-trim FILL=MM cut\n";
        // 2 + 25 = 27 is past the column, so two spaces follow, yet the second line goes back to
        // column 23.
        QTest::newRow("names past the column, in characters not bytes")
            << "--sheet FILL=L×W[,L×W...]"
            << "sizes\nin mm" << 23 << "  --sheet FILL=L×W[,L×W...]  sizes\n                       in mm\n";
        QTest::newRow("a column of its own") << "--stock KIND=LEN"
                                             << "lengths\nmixed" << 30
                                             << "  --stock KIND=LEN            lengths\n"
                                                "                              mixed\n";
        QTest::newRow("names alone") << "--customer TEXT, --phone TEXT"
                                     << "" << 23 << "  --customer TEXT, --phone TEXT\n";
    }
    void helpRowsAreLaidOutAtTheirColumn() {
        QFETCH(QString, names);
        QFETCH(QString, help);
        QFETCH(int, column);
        QFETCH(QString, row);
        QCOMPARE(QString::fromStdString(HelpRow(names.toStdString(), help.toStdString(), std::size_t(column))), row);
    }

    // The help shows every option of the table in its order, under its section's heading, and an
    // option that shares a row is named on the next one's.
    void helpIsMadeFromTheTable() {
        // The joined names end at 2 + 21 = 23, exactly the column, so they count as reaching it
        // and the help starts at 25. A section with an empty heading still gets its blank line.
        QCOMPARE(QString::fromStdString(HelpOf(Command())), QString("Usage: tool [OPTION]...\n"
                                                                    "\n"
                                                                    "Files:\n"
                                                                    "  --file FILE          read FILE\n"
                                                                    "  --all                every line of it,\n"
                                                                    "                       not only the first\n"
                                                                    "\n"
                                                                    "  --count N, --repeat N  how many; the same\n"
                                                                    "\n"
                                                                    "Exit status: 0.\n"));
    }

    void optionsAreReadAndCombinationsRefusedByTheRules_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("refusal");  // empty: taken
        QTest::newRow("nothing") << QStringList{} << "";
        QTest::newRow("value after the option") << QStringList{"--file", "a", "--all"} << "";
        QTest::newRow("value after '='") << QStringList{"--file=a", "--count=-3"} << "";
        // A beginning of --file is not taken as a short form of it.
        QTest::newRow("unknown option") << QStringList{"--fil", "a"} << "unknown option '--fil'; see --help";
        QTest::newRow("no value") << QStringList{"--file"} << "--file needs a value";
        QTest::newRow("a value for a flag") << QStringList{"--file", "a", "--all=yes"} << "--all takes no value";
        QTest::newRow("a group's option without what it needs") << QStringList{"--all"} << "--all needs --file FILE";
        // Both options are of one group; the command line's order picks the name, not the table's,
        // where --count comes first.
        QTest::newRow("the first of the group given is named")
            << QStringList{"--repeat", "1", "--count", "2"} << "--repeat counts lines of --file";
        // All three rules are broken here, and the one listed first answers.
        QTest::newRow("rules are checked in their order")
            << QStringList{"--count", "2", "--all"} << "--all needs --file FILE";
        // The file satisfies both group rules, and "22" makes the count 2, so only the rule
        // without a group is left to refuse.
        QTest::newRow("a rule on values")
            << QStringList{"--file", "a", "--count", "22", "--all"} << "--all counts every line";
        QTest::newRow("a rule on values not broken") << QStringList{"--file", "a", "--count", "", "--all"} << "";
    }
    void optionsAreReadAndCombinationsRefusedByTheRules() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, refusal);
        QCOMPARE(Refusal(arguments), refusal);
    }
};

QTEST_GUILESS_MAIN(TestOptionTable)
#include "tst_option_table.moc"
