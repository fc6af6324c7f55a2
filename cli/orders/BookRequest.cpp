/*
 * Turns the words of a command line into one BookRequest, or throws UsageError at the first thing
 * wrong. ParseBookCommand reads the words in order: the first plain word picks a row of
 * kBookActions, and that row decides which options and how many arguments may follow. Checks that
 * need the whole line wait until the loop ends, and CheckArguments comes last, moving a status or
 * an amount out of the argument list into its own field.
 */
#include "cli/orders/BookRequest.h"

#include "calc/OrderChoices.h"
#include "cli/common/QuotedArgument.h"
#include "cli/orders/BookOptions.h"
#include "quote/Money.h"

// With names A, B, C, a lastJoin of " or " and a firstNote of " (x)", this gives "A (x), B or C";
// a single name gets the note but no join.
std::string StatusChoices(std::string_view lastJoin, std::string_view firstNote) {
    const QStringList names = StatusNames();
    std::string choices;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0) choices += i + 1 == names.size() ? lastJoin : std::string_view(", ");
        choices += names[i].toStdString();
        if (i == 0) choices += firstNote;
    }
    return choices;
}

namespace {

// Roubles as the price list writes money: "1 500,50", "1500.5", "1500 ₽".
qint64 PaymentAmount(const std::string& text) {
    const ParsedAmount amount = ParseHundredths(text, AmountMark::Currency);
    // Tested before the general refusal below, which would also catch it but with a less exact
    // message.
    if (amount.problem == AmountProblem::TooManyDecimals)
        throw UsageError("the amount " + QuotedArgument(text) + " has more than two decimals");
    if (amount.problem || amount.hundredths <= 0)
        throw UsageError("the amount " + QuotedArgument(text) + " is no sum of money above zero (1500, 1 500,50)");
    // In hundredths of a rouble: "1 500,50" gives 150050.
    return amount.hundredths;
}

const BookActionRow* ActionNamed(std::string_view word) {
    for (const BookActionRow& action : kBookActions)
        if (action.word == word) return &action;
    return nullptr;
}

void CheckArguments(BookRequest& request, const BookActionRow& action) {
    const std::string actionName(action.word);
    const std::size_t given = request.arguments.size();
    // The counts come first because back() and front() below need an argument to exist; a row for
    // those actions must therefore have a `least` of 1 or more.
    if (given < action.least) throw UsageError(actionName + " needs more arguments; see --help");
    if (given > action.most)
        throw UsageError(actionName + " takes no argument " + QuotedArgument(request.arguments[action.most]) +
                         "; see --help");
    for (const std::string& argument : request.arguments)
        if (argument.empty()) throw UsageError(actionName + " was given an empty argument");
    // The status is the last argument; once it is taken off, only the ones before it remain.
    if (request.action == BookAction::SetStatus) {
        request.status = StatusFrom(request.arguments.back());
        request.arguments.pop_back();
    }
    if (request.action == BookAction::Pay) {
        request.payment.amount = PaymentAmount(request.arguments.back());
        request.arguments.pop_back();
    }
    // An empty text would pass this digit test, but has been refused above.
    if (request.action == BookAction::CancelPayment &&
        request.arguments.front().find_first_not_of("0123456789") != std::string::npos)
        throw UsageError("cancel-payment takes the payment's id, a number as payments lists it, not " +
                         QuotedArgument(request.arguments.front()));
    if (request.action == BookAction::SetDate && !request.due && !request.install)
        throw UsageError("set-date needs --due, --install, --clear-due or --clear-install");
}

}  // namespace

BookRequest ParseBookCommand(const std::vector<std::string>& arguments) {
    const CommandOptions<BookRequest>& options = BookOptions();
    BookRequest request;
    request.order.inputs = UntypedOrderInputs();
    const BookActionRow* action = nullptr;
    GivenOptions given;
    ArgumentReader reader(arguments);
    while (!reader.AtEnd()) {
        const std::string_view name = reader.NextOption();
        // Looked up first, so these work on either side of the action; they are not noted in
        // `given`.
        if (const Option<BookRequest>* option = FindOption(options, name, kAnyAction)) {
            ReadOption(*option, reader, request);
        } else if (!name.starts_with("--") && !action) {
            action = ActionNamed(name);
            if (!action) throw UsageError("unknown action " + QuotedArgument(name) + "; see --help");
            request.action = action->action;
            // Set as soon as the action is known, so that an option read later can still replace
            // it.
            if (request.action == BookAction::Export) request.format = ListFormat::Csv;
        } else if (!name.starts_with("--") || name == "--") {
            request.arguments.emplace_back(name);
        } else if (!action) {
            throw UsageError(std::string(name) + " comes after an action; see --help");
        } else if (const Option<BookRequest>* option = FindOption(options, name, TakenBy(action->action))) {
            given.Note(name, option->groups);
            ReadOption(*option, reader, request);
        } else {
            throw UsageError(std::string(name) + " is not an option of this action; see --help");
        }
    }
    // Comes before the check for an action, so --help works alone; an unknown action or option has
    // already thrown in the loop.
    if (request.help) {
        request.action = BookAction::Help;
        return request;
    }
    if (!action) throw UsageError("no action given; see --help");
    FinishOrderInputs(request.order.inputs);
    CheckRules(options, request, given);
    // Applied after the loop, so it overrides any other format wherever it stood on the line.
    if (request.spreadsheet) request.format = ListFormat::Spreadsheet;
    CheckArguments(request, *action);
    return request;
}
