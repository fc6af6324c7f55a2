#pragma once
// What the order book's window asks of the main window. The book's window lives in a module of its
// own, loaded when it is first opened, so that the program starts without the SQL libraries; it
// reaches the main window only through this.

#include "calc/OrderInputs.h"

class BookHost {
public:
    // The order as the main window's inputs hold it now.
    virtual TOrderInputs currentInputs() const = 0;
    // Puts an order's inputs into the main window, which recalculates as if they had been typed.
    virtual void showInputs(const TOrderInputs& inputs) = 0;

protected:
    ~BookHost() = default;
};
