#include "cli/ReportCommand.h"

const std::string kReportUsage =
    std::string("Usage: korvena-report [OPTION]...\n"
                "Print the cut list of one sliding door set, as the Korvena window shows it.\n"
                "\n") +
    kOrderOptionsHelp +
    "  --encoding E         utf-8 (default) or windows-1251, the bytes of a saved report file\n"
    "  --help               show this help\n"
    "\n"
    "Options take their value as --opt VALUE or --opt=VALUE. The report goes to standard output\n"
    "with CR LF line ends. Exit status: 0 on success, 2 for a bad command line or input.\n";

ReportRequest ParseReportCommand(const std::vector<std::string>& arguments) {
    ReportRequest request;
    request.inputs = DefaultOrderInputs();

    ArgumentReader reader(arguments);
    while (!reader.AtEnd()) {
        const std::string_view option = reader.NextOption();
        if (ReadOrderOption(option, reader, request.inputs)) continue;
        if (option == "--help") {
            reader.NoValue();
            request.help = true;
        } else if (option == "--encoding") {
            const std::string value = OneOf(option, reader.Value(), {"utf-8", "windows-1251"}, "utf-8 or windows-1251");
            request.windows1251 = value == "windows-1251";
        } else {
            throw UsageError("unknown option '" + std::string(option) + "'; see --help");
        }
    }
    return request;
}
