#pragma once
// What the main window asks of the order book's window, which keeps the book's order the main
// window holds (BookHost.h is the other way). The book's window lives in a module of its own; the
// main window reaches it only through this, and so does the cutting tab for the book's store of remnants.

#include "plan/model/BarInput.h"
#include "plan/model/SheetPlan.h"
#include "plan/model/WorkOrder.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class BookDocument {
public:
    // The main window's inputs changed: the book's window marks the opened order changed or not.
    virtual void inputsChanged() = 0;
    // The user leaves the main window's order (a new order, the program closed): unsaved changes to
    // the order opened from the book are saved or dropped as the user says. False when the user
    // keeps the order instead, or it could not be saved.
    virtual bool leaveOrder() = 0;
    // The remnants of the book's store, as plans take them. Throws std::runtime_error (Russian, UTF-8) when the
    // book cannot be read.
    virtual void storeRemnants(std::vector<BarRemnant>& bars, std::vector<SheetRemnant>& sheets) = 0;
    // Records the plan of the book's `orders` off the window's thread: the remnants it takes leave the store, the
    // usable ones it leaves join it, and the orders move to «В работе». `done` is told on the window's thread: an
    // empty text once it is recorded, else why it is not (the store changed since the plan was made, ...).
    virtual void acceptPlan(const BarPlan& bars, const std::optional<SheetPlan>& sheets,
                            const std::vector<std::string>& orders, std::function<void(const QString&)> done) = 0;
    // The book's fields of its order `number` as its work order is headed by them; the number alone when the book
    // cannot give them.
    virtual WorkOrderHeading headingOf(const std::string& number) = 0;

protected:
    ~BookDocument() = default;
};
